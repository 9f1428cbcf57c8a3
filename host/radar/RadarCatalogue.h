#pragma once

#include "platform/radar/RadarKeys.h"

#include <QVariant>

namespace host::radar {

/// The values of one radar, or of the module, under the names of their keys.
struct RadarValues {
    QVariantMap map;

    QVariant operator[](int key) const { return map.value(RadarKeys::key(key)); }
    double number(int key) const { return (*this)[key].toDouble(); }
    bool flag(int key) const { return (*this)[key].toBool(); }
    void set(int key, const QVariant &value) { map.insert(RadarKeys::key(key), value); }
};

/// The positions of RadarVideoTest_list.
enum class DemoScene { Calm, RoughSea, Showers, TestPattern };
/// The positions of SW_FilterShowComponent_list.
enum class ShownSignal { Filtered, Raw, Tracker };

bool isHandlerType(int type);
/// The names of the kinds of radar, and the selection lists that all radars share.
RadarValues sharedLists();
/// The settings of a new radar of that kind.
RadarValues defaultSettings(int handlerType);
/// Brings the range into its list, and sets what follows from it and from the radar's kind.
void deriveValues(RadarValues &radar);

} // namespace host::radar
