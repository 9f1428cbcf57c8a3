#pragma once

#include "platform/sensors/SensorRecords.h"

#include <QObject>

#include <memory>
#include <optional>

namespace qorvanta::ecs::gui {

/// Keeps the workstation's clock on GNSS time, where the maintenance tool is installed to set it. GUI thread.
class TimeSettingModel : public QObject
{
    Q_OBJECT

public:
    explicit TimeSettingModel(QObject *parent = nullptr) : QObject(parent) {}

    bool initialize() { return true; }
    void setGnssTime(const std::shared_ptr<sensors::GnssDatetime> &time);
    /// Such as "UTC+03:00".
    Q_INVOKABLE QString getCurrentTimeZoneDescription() const;

private:
    std::optional<qint64> m_lastAttemptMs; ///< on the steady clock
};

} // namespace qorvanta::ecs::gui
