/*
 * Turns sensor records into JSON text and tells whether their measured values can be used. Each
 * serialize() passes its record to one shared template, which picks the to_json overload by the
 * static type, so validity is not tested on the way.
 */
#include "platform/sensors/SensorRecords.h"

#include "platform/sensors/SensorRecordsJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace qorvanta::sensors {

namespace {

// Must precede the template, as argument-dependent lookup does not reach into an unnamed
// namespace. A type derived from SensorData without an overload of its own would bind here and
// give its sentence alone.
void to_json(nlohmann::json &j, const SensorData &record)
{
    j["sentence"] = record.sentence;
}

template <typename Record>
std::string toJsonText(const Record &record)
{
    try {
        nlohmann::json j;
        to_json(j, record);
        // A NaN is dumped as null; text that is not valid UTF-8 makes dump() throw.
        return j.empty() ? std::string() : j.dump();
    } catch (const std::exception &error) {
        // The caller then gets the plain message, which is not JSON.
        return error.what();
    }
}

} // namespace

void to_json(nlohmann::json &j, const GnssDatumData &record)
{
    j["localDatum"] = record.localDatum;
    j["subdivision"] = record.subdivision;
    j["latitudeOffset"] = record.latitudeOffset;
    j["longitudeOffset"] = record.longitudeOffset;
    j["altitudeOffset"] = record.altitudeOffset;
    j["referenceDatum"] = record.referenceDatum;
    j["sentence"] = record.sentence;
}

void to_json(nlohmann::json &j, const SpeedTroughWater &record)
{
    j["speed"] = record.speed;
    j["course"] = record.course;
    j["valid"] = record.valid;
    j["deltaSpeed"] = record.deltaSpeed;
    j["sentence"] = record.sentence;
}

void to_json(nlohmann::json &j, const CompassHeading &record)
{
    j["heading"] = record.heading;
    j["isMagnetic"] = record.isMagnetic;
    j["deltaHeading"] = record.deltaHeading;
    j["modeIndicator"] = static_cast<int>(record.modeIndicator);
    j["sentence"] = record.sentence;
}

SensorData::~SensorData() = default;

std::string SensorData::serialize() const
{
    return toJsonText(*this);
}

std::string GnssDatumData::serialize() const
{
    return toJsonText(*this);
}

std::string CompassHeading::serialize() const
{
    return toJsonText(*this);
}

std::string SpeedTroughWater::serialize() const
{
    return toJsonText(*this);
}

bool GnssLatLon::isValid() const
{
    return isUsableMode(modeIndicator) && std::isfinite(latitude) && std::isfinite(longitude);
}

bool GnssHdop::isValid() const
{
    return std::isfinite(hdop);
}

bool GnssDeviation::isValid() const
{
    return std::isfinite(rms);
}

bool RateOfTurn::isValid() const
{
    return std::isfinite(rateOfTurn);
}

bool EchoDepth::isValid() const
{
    // Dbt is judged by metres alone: with metres 12.5 and depth NaN it is valid, while another
    // kind would not be.
    return std::isfinite(kind == Kind::Dbt ? metres : depth);
}

bool EchoWaterTemperature::isValid() const
{
    return std::isfinite(temperature);
}

} // namespace qorvanta::sensors
