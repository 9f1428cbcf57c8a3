#pragma once

#include "platform/sensors/ISensorManager.h"

#include <QByteArray>

#include <vector>

namespace host {

/// What the operator has entered: manual values, drift and corrections.
struct ManualInput {
    QByteArray toJson() const;
    static ManualInput fromJson(const QByteArray &json);

    void setDrift(const qorvanta::sensors::Drift &newDrift, std::int64_t nowMs);
    int driftTimer(std::int64_t nowMs) const;

    qorvanta::sensors::ManualPosition position; ///< moves on with the reckoning
    qorvanta::sensors::ManualHeading heading;
    qorvanta::sensors::ManualSpeed speed;
    qorvanta::sensors::Drift drift;
    std::int64_t driftEndMs = 0; ///< since the epoch, so that it survives a restart; 0 without a timer
    double latitudeCorrection = 0;
    double longitudeCorrection = 0;
    double headingCorrection = 0;
    double speedCorrectionKn = 0;
};

/// Applies the operator's input: corrects what sensors measure, and reckons the position. Not thread-safe.
class ManualNavigation
{
public:
    ManualInput input;

    void correct(qorvanta::sensors::SensorData &record) const;
    /// Takes the heading or speed of a delivered record for the reckoning.
    void follow(const qorvanta::sensors::SensorData &record);
    void forget(qorvanta::sensors::SensorDatatype dataType);

    /// Moves a manual position on by what the vessel has run in that time.
    void reckon(std::int64_t elapsedMs, std::int64_t nowMs);
    /// A record for each value that is manual or reckoned at present.
    std::vector<qorvanta::sensors::SensorDataEvent> events(std::int64_t nowMs) const;

private:
    struct Motion {
        const char *source;
        double cog;
        double sogKn;
    };

    Motion motion(std::int64_t nowMs) const;

    double m_measuredHeading = qorvanta::sensors::kMissing;
    double m_measuredSpeedKn = qorvanta::sensors::kMissing;
};

} // namespace host
