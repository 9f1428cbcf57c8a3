// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class PointsOfInterestsModel : public QObject
{
    Q_OBJECT

public:
    explicit PointsOfInterestsModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
