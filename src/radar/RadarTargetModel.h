// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class RadarTargetModel : public QObject
{
    Q_OBJECT

public:
    explicit RadarTargetModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
