#pragma once

#include "platform/framework/IBaseInterface.h"
#include "platform/sensors/SensorEvents.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace qorvanta::sensors {

struct ManualPosition {
    double latitude = 0;
    double longitude = 0;
    bool inUse = false;
};

struct ManualHeading {
    double course = 0;
    bool inUse = false;
};

struct ManualSpeed {
    double speedKn = 0;
    bool inUse = false;
};

struct Drift {
    bool inUse = false;
    double direction = 0; ///< towards which the vessel is set, degrees
    double speedKn = 0;
    double timerHours = 0; ///< 0: no timer

    bool operator==(const Drift &) const = default;
};

inline constexpr int kNoDriftTimer = INT_MIN;

/// The host's sensors. Their data arrives as events; every operation may be called from any thread.
class ISensorManager : public ISharedInterface
{
public:
    /// Replaces the content of `configs`.
    virtual void getSensorConfigs(std::vector<SensorConfig> &configs) const = 0;

    /// Writes a sentence or, with `WriteOption::IsFile`, the file at the path `data`. Returns the message id that a
    /// later `SensorWriteStatus` repeats, or 0 when the write is refused.
    virtual std::uint64_t writeData(const std::string &sensorId, const std::string &data,
                                    const WriteOptions &options = {}) = 0;
    /// This station's system function id, such as "EI0001".
    virtual std::string getOwnSfi() const = 0;

    // Added to what the sensors measure; degrees and knots.
    virtual void setPositionCorrection(double latitude, double longitude) = 0;
    virtual void setHeadingCorrection(double heading) = 0;
    virtual void setSpeedCorrection(double speedKn) = 0;
    virtual void getPositionCorrection(double &latitude, double &longitude) const = 0;
    virtual void getHeadingCorrection(double &heading) const = 0;
    virtual void getSpeedCorrection(double &speedKn) const = 0;

    /// The id of the sensor that feeds the data type; empty when there is none.
    virtual std::string getActiveSensor(SensorType type, SensorDatatype dataType) const = 0;
    /// The id itself when the sensor has no other name.
    virtual std::string getDisplayName(const std::string &sensorId) const = 0;

    virtual void setManualPosition(const ManualPosition &position) = 0;
    virtual ManualPosition getManualPosition() const = 0;
    virtual void setManualHeading(const ManualHeading &heading) = 0;
    virtual ManualHeading getManualHeading() const = 0;
    virtual void setManualSTW(const ManualSpeed &speed) = 0;
    virtual ManualSpeed getManualSTW() const = 0;
    virtual void setDrift(const Drift &drift) = 0;
    virtual Drift getDrift() const = 0;
    /// Seconds since the drift timer ended, negative while it runs; `kNoDriftTimer` without one.
    virtual int getDriftTimer() const = 0;
    virtual bool isDeadReckoningInUse() const = 0;
};

} // namespace qorvanta::sensors
