/*
 * Turns a target's figures and coded values into short texts, with the unit words translated in
 * AisModel's context. Nothing here keeps state: codeText fetches the engine's dictionary anew at
 * each call and gives no text when there is none.
 */
#include "targets/TargetTexts.h"

#include "core/App.h"
#include "platform/engine/IDictionaries.h"
#include "platform/engine/ISdkManager.h"
#include "platform/targets/IVesselDictionary.h"
#include "targets/AisModel.h"

#include <cmath>

namespace qorvanta::ecs::gui {

QString tcpaText(double minutes)
{
    if (!std::isfinite(minutes))
        return AisModel::tr("N/D");
    // Rounding the whole time before splitting it keeps the seconds below 60: 1.9999 minutes
    // becomes 120 seconds and reads "2min 0sec", not "1min 60sec".
    const qint64 seconds = std::llround(std::abs(minutes) * 60);
    return (minutes < 0 && seconds > 0 ? "-" : "") + QString::number(seconds / 60) + AisModel::tr("min") + ' ' +
           QString::number(seconds % 60) + AisModel::tr("sec");
}

QString rescueTransmitterKind(int mmsi)
{
    // The division leaves the first three of nine digits: 970123456 gives 970.
    switch (mmsi / 1'000'000) {
    case 970: return QStringLiteral("AIS-SART");
    case 972: return QStringLiteral("AIS MOB");
    case 974: return QStringLiteral("EPIRB-AIS");
    default: return {};
    }
}

QString timeToGoText(quint64 seconds)
{
    const quint64 minutes = seconds / 60;
    if (seconds <= 60)
        return QString::number(seconds) + AisModel::tr("s");
    // Exactly an hour still reads "60m 0sec"; 3660 seconds are the first to read "1h 1m".
    if (minutes > 60)
        return QString::number(minutes / 60) + AisModel::tr("h") + ' ' + QString::number(minutes % 60) +
               AisModel::tr("m");
    return QString::number(minutes) + AisModel::tr("m") + ' ' + QString::number(seconds % 60) + AisModel::tr("sec");
}

std::shared_ptr<const IVesselDictionary> vesselDictionary()
{
    const auto sdk = app().getSDKManager();
    if (!sdk || !sdk->dictionaries())
        return nullptr;
    // Points at the dictionary but shares ownership of the engine, so the engine outlives the
    // caller's use of it.
    return {sdk, sdk->dictionaries()->vesselDictionary()};
}

std::optional<QString> codeText(TargetAttribute attribute, int code)
{
    const auto dictionary = vesselDictionary();
    if (QString text; dictionary && dictionary->valueText(attribute, code, text))
        return text;
    return std::nullopt;
}

} // namespace qorvanta::ecs::gui
