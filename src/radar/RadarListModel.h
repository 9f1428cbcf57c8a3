// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class RadarListModel : public QObject
{
    Q_OBJECT

public:
    explicit RadarListModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
