/*
 * Routes each sensor record by its data type to own ship, a GUI model, the settings or a target or
 * radio handler. The apply functions cast the record to the class they expect and write its values
 * through setters; target, radio and route data are passed on for others to parse or store. When a
 * source is lost, invalidateSensorData() uses the same setters to overwrite the values with
 * kNoValue or an empty record. Nothing is kept here between calls: the state lives in the
 * consumers.
 */
#include "ownship/sensors/SensorDispatch.h"

#include "core/AlertHandle.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/NavValues.h"
#include "ownship/echo/EchoSounderDiagramModel.h"
#include "ownship/sensors/SensorEventChecks.h"
#include "ownship/sensors/Sensors.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/sensors/ISensorManager.h"
#include "routes/exchange/RouteTransferModel.h"
#include "settings/Settings.h"
#include "targets/UswRadioStationHandler.h"
#include "workstation/TimeSettingModel.h"

namespace qorvanta::ecs::sensorsProc {

using namespace qorvanta::sensors;
using gui::EchoSounderDiagramModel;
using settings::EchoSettings;
using settings::VesselSettings;
using vessel::OwnShip;
using Type = SensorDatatype;

namespace {

/// The record, unless it is the transponder's echo of what our own sensors told it.
template <typename Record>
const Record *ownRecordOf(const SensorDataEvent &event)
{
    const auto *record = recordOf<Record>(event);
    // Position, course and speed over ground, heading and rate of turn go through this filter.
    // HDOP, deviation, water speed and depth use plain recordOf() and so accept a record whatever
    // its sensor type.
    return record && record->type() != SensorType::Ais ? record : nullptr;
}

void applyPosition(const SensorDataEvent &event, OwnShip &ownShip)
{
    const auto *fix = ownRecordOf<GnssLatLon>(event);
    // A fix with an unusable mode changes nothing: the last position and its mode stay until a
    // usable fix arrives or invalidateSensorData() clears the position.
    if (!fix || !isUsableMode(fix->modeIndicator))
        return;
    ownShip.SetPosition(fix->latitude, fix->longitude, fix->offsetX, fix->offsetY, fix->deltaLat, fix->deltaLon);
    ownShip.setGnssModeIndicator(fix->modeIndicator);
}

void applyCogSog(const SensorDataEvent &event, OwnShip &ownShip)
{
    const auto *motion = ownRecordOf<GnssCogSog>(event);
    if (!motion || !isUsableMode(motion->modeIndicator))
        return;
    ownShip.setSog(motion->sog);
    ownShip.setCog(motion->cog);
    // Position and motion records write the same indicator, so it shows the mode of whichever
    // usable one came last.
    ownShip.setGnssModeIndicator(motion->modeIndicator);
}

void applyDatum(const SensorDataEvent &event, OwnShip &ownShip)
{
    const auto manager = app().getSensorManager();
    ownShip.setDatumData(std::dynamic_pointer_cast<GnssDatumData>(event.data),
                         manager ? manager->getDisplayName(event.sensorName) : "");
}

void applyHdop(const SensorDataEvent &event, OwnShip &ownShip)
{
    const auto *record = recordOf<GnssHdop>(event);
    if (!record)
        return;
    const AlertHandle alert("HDOP", bam::AlertId::HdopExceeded);
    // An HDOP equal to the limit still counts as good. Each record raises or rectifies the alert
    // anew, so it follows the latest value, and the value itself is stored in both cases.
    if (record->hdop > kMaxGoodHdop)
        alert.raise(bam::AlertPriority::Caution, "HDOP exceeded", "HDOP exceeded", Sensors::tr("HDOP exceeded"), 1);
    else
        alert.rectify();
    ownShip.setHdop(record->hdop);
}

void applyDeviation(const SensorDataEvent &event, OwnShip &ownShip)
{
    ECS_REQUIRE(settings::store<VesselSettings>(), "alerts settings is nullptr", return);
    // An empty field must not get in: it would make the swept zone, and so the grounding check, not a number.
    const auto *record = recordOf<GnssDeviation>(event);
    // The setting is read for each record, so switching it takes effect with the next one. While
    // it is off, the RMS that own ship already has is left alone.
    if (record && std::isfinite(record->rms) && settings::get(VesselSettings::RMS_FROM_SENSOR).toBool())
        ownShip.setRMS(record->rms);
}

void applyHeading(const SensorDataEvent &event, OwnShip &ownShip)
{
    if (const auto *compass = ownRecordOf<CompassHeading>(event)) {
        ownShip.setHdg(compass->heading, compass->deltaHeading);
        ownShip.setIsHdgMagnetic(compass->isMagnetic);
        ownShip.setCompassModeIndicator(compass->modeIndicator);
    }
}

void applyWaterSpeed(const SensorDataEvent &event, OwnShip &ownShip)
{
    if (const auto *log = recordOf<SpeedTroughWater>(event)) {
        ownShip.setStw(log->speed, log->deltaSpeed);
        ownShip.setCtw(log->course);
    }
}

void applyRateOfTurn(const SensorDataEvent &event, OwnShip &ownShip)
{
    if (const auto *record = ownRecordOf<RateOfTurn>(event))
        ownShip.setRot(record->rateOfTurn);
}

void setCurrentEchoSounder(const std::string &sensorName)
{
    const QString name = QString::fromStdString(sensorName);
    // Soundings keep coming from the same sounder, so the setting is written only when the name
    // differs: ten depths in a row from one sounder store it at most once.
    if (settings::get(EchoSettings::CURRENT_ECHOSOUNDER).toString() != name)
        settings::set(EchoSettings::CURRENT_ECHOSOUNDER, name);
}

void applyDepth(const SensorDataEvent &event)
{
    const auto *sounding = recordOf<EchoDepth>(event);
    // Other kinds of sounding are dropped before the name is stored, so they cannot make their
    // sender the current echo sounder.
    if (!sounding || (sounding->kind != EchoDepth::Kind::Dbt && sounding->kind != EchoDepth::Kind::Dpt))
        return;

    // First, so that even a sounder's first depth is judged with its own offsets.
    setCurrentEchoSounder(event.sensorName);
    auto *model = guiModel<EchoSounderDiagramModel>();
    if (!model)
        return;
    if (sounding->kind == EchoDepth::Kind::Dbt)
        model->addDbtPoint(sounding->metres, sounding->feet, sounding->fathoms);
    else
        model->addDptPoint(sounding->depth, sounding->offset, sounding->range);
}

void applyWaterTemperature(const SensorDataEvent &event)
{
    const auto *record = recordOf<EchoWaterTemperature>(event);
    if (!record)
        return;
    if (auto *model = guiModel<EchoSounderDiagramModel>()) {
        model->setTemperature(record->temperature);
        model->setIsActiveEcho(true);
    }
    // Reached with or without the diagram model, so a sounder that sends only temperature becomes
    // the current one too. If two sounders send in turn, the setting follows the last sender.
    setCurrentEchoSounder(event.sensorName);
}

void applyTime(const SensorDataEvent &event)
{
    auto *clock = guiModel<gui::TimeSettingModel>();
    const auto time = std::dynamic_pointer_cast<GnssDatetime>(event.data);
    // A record of another class casts to null and is ignored. The clock gets the shared record
    // itself, not a copy made here.
    if (time && clock)
        clock->setGnssTime(time);
}

void forwardTargetSentence(const SensorDataEvent &event, SensorType source)
{
    const auto sdk = app().getSDKManager();
    // event.data is used without a null test, so callers must pass only events with a record;
    // Sensors::setData() ensures this through isCRCValid(). The type test refuses a record that
    // disagrees with the event's own label.
    if (!sdk || event.data->dataType() != event.dataType)
        return;
    if (source == SensorType::Ais && sdk->getAisManager())
        sdk->getAisManager()->addSentences({event.data->sentence});
    // The sentence goes to the ARPA manager together with the name of its sensor, whereas the AIS
    // manager gets the sentence alone.
    if (source == SensorType::Arpa && sdk->getArpaManager())
        sdk->getArpaManager()->addSentences(event.sensorName, {event.data->sentence});
}

void forwardRadioRecord(const SensorDataEvent &event)
{
    auto *radio = app().GetUswRadioStationHandler();
    if (!radio)
        return;
    // The switch in dispatchSensorData() sends three types here, so the other branch means
    // Distress or DistressAdditional. A new type routed here would also be treated as distress
    // information unless it gets its own branch.
    if (event.dataType == Type::RadioTarget)
        radio->handleQelorInfo(event);
    else
        radio->addDistressInfo(event);
}

void forwardRouteSentence(const SensorDataEvent &event)
{
    if (auto *transfers = guiModel<gui::RouteTransferModel>())
        transfers->readRrtSentention(event);
}

void refuseAisText()
{
    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return);
    ECS_ERROR << "aisMes is nullptr"; // This edition has no model of AIS text messages.
}

} // namespace

// Expects an event that has passed isCRCValid(), since the checksum is not looked at again here.
void dispatchSensorData(const SensorDataEvent &event, OwnShip &ownShip)
{
    switch (event.dataType) {
    case Type::LatLon: return applyPosition(event, ownShip);
    case Type::DateTime: return applyTime(event);
    case Type::Datum: return applyDatum(event, ownShip);
    case Type::CogSog: return applyCogSog(event, ownShip);
    case Type::Hdop: return applyHdop(event, ownShip);
    case Type::Deviation: return applyDeviation(event, ownShip);
    case Type::Heading: return applyHeading(event, ownShip);
    case Type::SpeedThroughWater: return applyWaterSpeed(event, ownShip);
    case Type::RateOfTurn: return applyRateOfTurn(event, ownShip);
    case Type::Depth: return applyDepth(event);
    case Type::WaterTemperature: return applyWaterTemperature(event);
    // AIS own-ship sentences take the same way as targets: they go to the AIS manager and set
    // nothing on own ship here.
    case Type::AisOwnShip:
    case Type::AisTarget: return forwardTargetSentence(event, SensorType::Ais);
    case Type::ArpaTtm:
    case Type::ArpaTtd:
    case Type::ArpaTlb:
    case Type::ArpaTll: return forwardTargetSentence(event, SensorType::Arpa);
    case Type::RouteTransfer: return forwardRouteSentence(event);
    case Type::Distress:
    case Type::DistressAdditional:
    case Type::RadioTarget: return forwardRadioRecord(event);
    case Type::AisTextMessage:
    case Type::AisTextMessageAck: return refuseAisText();
    default: return; // Their consumers listen to the hub's signal.
    }
}

// Called when a sensor switch names no current source and when the master's data ends. Types
// without a case leave own ship and the models untouched.
void invalidateSensorData(Type type, OwnShip &ownShip)
{
    switch (type) {
    case Type::LatLon: ownShip.setNoPosition(); break;
    case Type::Datum: ownShip.setDatumData(std::make_shared<GnssDatumData>(), ""); break;
    case Type::CogSog:
        ownShip.setCog(kNoValue);
        ownShip.setSog(kNoValue);
        break;
    case Type::Heading:
        ownShip.setHdg(kNoValue, 0);
        ownShip.setIsHdgMagnetic(false);
        break;
    case Type::SpeedThroughWater:
        ownShip.setStw(kNoValue, 0);
        ownShip.setCtw(kNoValue);
        break;
    case Type::RateOfTurn: ownShip.setRot(kNoValue); break;
    case Type::Depth:
        if (auto *model = guiModel<EchoSounderDiagramModel>()) {
            // applyDepth() fills one of the two forms according to the sounding's kind. The data
            // type alone does not tell which was in use, so both get a point without a value.
            model->addDbtPoint(kNoValue, kNoValue, kNoValue);
            model->addDptPoint(kNoValue, kNoValue, kNoValue);
        }
        setCurrentEchoSounder("");
        break;
    case Type::WaterTemperature:
        if (auto *model = guiModel<EchoSounderDiagramModel>())
            model->setTemperature(kNoValue);
        setCurrentEchoSounder("");
        break;
    default: break;
    }
}

void dispatchSensorConfig(const SensorConfig &config)
{
    // Runs for every configuration change that Sensors passes on, not just for a removal, and
    // hands over only the sensor type, not the id or the active flag.
    if (auto *model = guiModel<EchoSounderDiagramModel>())
        model->onSensorDeleted(config.type);
}

} // namespace qorvanta::ecs::sensorsProc
