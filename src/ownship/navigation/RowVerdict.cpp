/*
 * Turns one sensor event into a verdict for a row of the navigation displays: how the source
 * stands, how the data stands, and a short qualifying text. judgeRecord picks a judge by data
 * type, judgeWith fetches the record in the class which that judge takes, and the judge weighs the
 * record's flags against the sensor name. The name matters because some names stand for data that
 * no sensor measured. Nothing is kept between calls, so the order of events has no effect on a
 * verdict.
 */
#include "ownship/navigation/RowVerdict.h"

#include "ownship/sensors/SensorEventChecks.h"

namespace qorvanta::ecs::gui {

using namespace qorvanta::sensors;
using Mode = GnssModeIndicator;
using State = NavigationWidgetModel::E_DataTypeState;

namespace {

constexpr State kNormal = NavigationWidgetModel::DataState_Normal;
constexpr State kWarning = NavigationWidgetModel::DataState_Warning;
constexpr State kError = NavigationWidgetModel::DataState_Error;

/// Nothing for a letter that is no mode.
std::optional<QString> modeText(Mode mode)
{
    switch (mode) {
    case Mode::Autonomous: return NavigationWidgetModel::tr("Autonom");
    case Mode::Differential: return NavigationWidgetModel::tr("Diff");
    case Mode::Estimated: return NavigationWidgetModel::tr("Estim");
    case Mode::FloatRtk: return NavigationWidgetModel::tr("FRTK");
    case Mode::Manual: return NavigationWidgetModel::tr("Manual");
    case Mode::NoFix: return NavigationWidgetModel::tr("N/D");
    case Mode::Precise: return NavigationWidgetModel::tr("Precise");
    case Mode::Rtk: return NavigationWidgetModel::tr("RTK");
    case Mode::Simulator: return NavigationWidgetModel::tr("Sim");
    case Mode::NotValid: return NavigationWidgetModel::tr("Not valid");
    default: return std::nullopt;
    }
}

QString modeTextOrNoData(Mode mode)
{
    return modeText(mode).value_or(NavigationWidgetModel::tr("N/D"));
}

/// Entered by hand or reckoned, not measured.
bool isSynthetic(const std::string &source)
{
    return source == kManualSource || source == kDeadReckoningSource || source == kEstimatedPositionSource;
}

State warnIf(bool doubtful)
{
    return doubtful ? kWarning : kNormal;
}

// An unusable mode is an error whether or not the sentence carried one. A usable but imprecise
// mode is doubtful only if it was really sent: Autonomous, once accepted by isUsableMode, gives a
// warning with hasMode true and normal with hasMode false.
State stateOfFix(Mode mode, bool hasMode)
{
    if (!isUsableMode(mode))
        return kError;
    const bool isPrecise =
        mode == Mode::Differential || mode == Mode::FloatRtk || mode == Mode::Precise || mode == Mode::Rtk;
    return warnIf(hasMode && !isPrecise);
}

// The first test that matches decides, so the order is a ranking: source name, navigational
// status, integrity, then mode. A fix with status 'U' and integrity 'D' therefore warns about the
// source alone. The other judges leave the source state normal.
RowVerdict processPos(const GnssLatLon &fix, const std::string &source)
{
    const QString text = modeTextOrNoData(fix.modeIndicator);
    // The text is left blank for a known mode letter; an unknown one shows "N/D".
    if (isSynthetic(source))
        return {kWarning, kWarning, modeText(fix.modeIndicator) ? QString() : text};
    if (fix.navigationalStatus == 'U' || fix.navigationalStatus == 'C')
        return {kWarning, kNormal, text};
    if (fix.integrityLetter == 'D' || fix.integrityLetter == 'F')
        return {kNormal, kWarning, text};
    return {kNormal, stateOfFix(fix.modeIndicator, fix.hasModeIndicator), text};
}

// The validity flag is tested before the dead reckoning name, so an invalid reckoned record still
// warns. A valid one is normal without a look at its mode.
RowVerdict processCogSog(const GnssCogSog &motion, const std::string &source)
{
    const QString text = modeTextOrNoData(motion.modeIndicator);
    if (source == kEstimatedPositionSource || source == kManualSource || !motion.valid)
        return {kNormal, kWarning, text};
    if (source == kDeadReckoningSource)
        return {kNormal, kNormal, text};
    return {kNormal, stateOfFix(motion.modeIndicator, motion.hasModeIndicator), text};
}

// The mode alone sets the state; the source name only suppresses the mode text. "MAG" wins over
// that text, so a magnetic heading in Manual mode shows "MAG".
RowVerdict processHdg(const CompassHeading &compass, const std::string &source)
{
    const Mode mode = compass.modeIndicator;
    const bool isUnmeasured = mode == Mode::Estimated || mode == Mode::Manual || mode == Mode::Simulator;
    RowVerdict verdict{kNormal, isUsableMode(mode) ? warnIf(isUnmeasured) : kError, {}};
    if (compass.isMagnetic)
        verdict.info = NavigationWidgetModel::tr("MAG");
    else if (isUnmeasured && !isSynthetic(source))
        verdict.info = modeTextOrNoData(mode);
    return verdict;
}

RowVerdict processPlain(const SensorData &record, const std::string &source)
{
    return {kNormal, warnIf(isSynthetic(source) || !record.isValid()), {}};
}

// The letter adds a text but does not touch the state: a valid record from a real log with the
// Estimated letter stays normal and shows "Estim".
RowVerdict processStw(const SensorData &record, const std::string &source)
{
    RowVerdict verdict = processPlain(record, source);
    if (const Mode mode = Mode(record.modeLetter); mode == Mode::Estimated || mode == Mode::Manual)
        verdict.info = modeTextOrNoData(mode);
    return verdict;
}

// Unlike processPlain, this counts only the manual source as doubtful, not the reckoned or
// estimated ones.
RowVerdict processWind(const SensorData &record, const std::string &source)
{
    return {kNormal, warnIf(source == kManualSource || !record.isValid()), {}};
}

// Record is deduced from the judge's first parameter, so judge and record class cannot drift
// apart.
template <typename Record>
std::optional<RowVerdict> judgeWith(RowVerdict (*judge)(const Record &, const std::string &),
                                    const SensorDataEvent &event)
{
    const auto *record = recordOf<Record>(event);
    return record ? std::optional(judge(*record, event.sensorName)) : std::nullopt;
}

} // namespace

std::optional<RowVerdict> judgeRecord(const SensorDataEvent &event)
{
    switch (event.dataType) {
    case SensorDatatype::LatLon: return judgeWith(processPos, event);
    case SensorDatatype::CogSog: return judgeWith(processCogSog, event);
    case SensorDatatype::Heading: return judgeWith(processHdg, event);
    case SensorDatatype::SpeedThroughWater: return judgeWith(processStw, event);
    case SensorDatatype::Anemometer: return judgeWith(processWind, event);
    // Types without a case of their own share the plain judgement, which never gives an error or a
    // text.
    default: return judgeWith(processPlain, event);
    }
}

} // namespace qorvanta::ecs::gui
