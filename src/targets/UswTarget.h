#pragma once

#include "platform/targets/TargetLayers.h"

#include <mutex>

namespace qorvanta::ecs {

/// What is known of a station that the VHF radio reports. What is not known is NaN.
struct UswTargetInfo {
    quint64 mmsi = 0;
    QGeoCoordinate position = {};
    double cog = qQNaN();
    double sog = qQNaN();
    double brg = qQNaN();
    double dist = qQNaN();
    int distCode = qrv_sdk::kNoDistress; ///< the nature of its distress
    qint64 time = 0;                     ///< of the last update, in seconds since the epoch
    bool hasAlert = false;

    bool isInDistress() const { return distCode != qrv_sdk::kNoDistress; }
};

/// The handler's record of one station: written on the GUI thread, read on any.
class UswStation
{
public:
    UswTargetInfo info() const;
    void setInfo(const UswTargetInfo &info);

private:
    mutable std::mutex m_mutex;
    UswTargetInfo m_info;
};

/// A station as a target. It answers nothing once the handler has dropped the station. Any thread.
class UswTarget : public ITarget
{
public:
    explicit UswTarget(std::weak_ptr<UswStation> station) : m_station(std::move(station)) {}

    std::shared_ptr<UswStation> station() const { return m_station.lock(); }

    bool isEqual(ITargetSP other) const override { return hasIdentityOf(other.get()); }
    TargetType getType() const override { return TargetType::Usw; }
    bool getId(quint64 &id) const override;
    bool getPosition(QGeoCoordinate &position) const override;
    bool getAttributeValue(TargetAttribute id, QVariant &value) const override;
    bool resetPastTrack() override { return false; }
    QString getSourceName() const override;

private:
    const std::weak_ptr<UswStation> m_station;
};

} // namespace qorvanta::ecs
