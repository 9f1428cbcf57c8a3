// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class RadarRecordModel : public QObject
{
    Q_OBJECT

public:
    explicit RadarRecordModel(QObject *parent = nullptr) : QObject(parent) {}
    void recordingStarted(const std::string &) {}
    void recordingStopped() {}
};

} // namespace qorvanta::ecs::gui
