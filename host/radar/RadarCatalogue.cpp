/*
 * Supplies the setting values of each kind of radar and keeps dependent ones in step. New settings
 * are laid down in layers, the common defaults, then those of the kind, then the derived values,
 * and a later layer replaces an equal key of an earlier one. Selections are stored as positions in
 * lists, so the order of a list is part of the meaning of the settings. deriveValues has to run
 * again whenever the range position or the kind changes, since it turns positions into ranges,
 * limits and pulse choices.
 */
#include "host/radar/RadarCatalogue.h"

#include "platform/radar/RadarValues.h"

namespace host::radar {
namespace {

using enum RadarKeys::E_RadarSettings;
using Table = std::initializer_list<std::pair<RadarKeys::E_RadarSettings, QVariant>>;

// The position of a name is the number of the handler type, and the length of the list is the
// limit in isHandlerType.
const QStringList kTypeNames{"Demo radar",    "QTX",           "Mox6",          "RPU",
                             "ONWA KRA-1006", "ONWA KRA-1007", "ONWA KRA-1009", "ONWA KRA-4001",
                             "ONWA KRA-3002", "ONWA KRA-5002", "ASTERIX 240"};
// Shown to the operator and also parsed into RangeNm, so each text must be a plain number. They
// must ascend, because the up and down flags go by position.
const QStringList kRangesNm{"0.125", "0.25", "0.5", "0.75", "1.5", "3", "6", "12", "24"};
constexpr NumericParamPresentation kRangeAdjustmentM{.step = 1, .minimum = -500, .maximum = 500, .decimals = 0};

// A key that is already there gets the new value, also when it occurs twice in one table.
void add(RadarValues &values, Table table)
{
    for (const auto &[key, value] : table)
        values.set(key, value);
}

bool isOnwa(int type)
{
    // Relies on the ONWA types having consecutive numbers.
    return type >= RadarKeys::HandlerONWA_KRA_1006 && type <= RadarKeys::HandlerONWA_KRA_5002;
}

// The same position can mean another pulse at another range: position 0 is SP at 3 miles but MP at
// 6. Ranges below one mile leave no choice.
QStringList pulsesAt(double rangeNm)
{
    if (rangeNm < 1)
        return {"SP"};
    return rangeNm < 6 ? QStringList{"SP", "MP"} : QStringList{"MP", "LP"};
}

// clang-format off
void addCommonDefaults(RadarValues &radar)
{
    // The range is looked up by its text, which gives position 5. A text that is not in the list
    // would give -1, which deriveValues raises to the shortest range. The two Radar_BearingPPR
    // values belong together as well: position 2 of its list is 2048.
    add(radar, {{HW_Master, true}, {RangeNm_id, kRangesNm.indexOf("3")}, {OverlayUpdateFrequencyHz, 1.0},
                {FilterGain, 60}, {FilterSea, 30}, {FilterRain, 0}, {FilterAutoGain, false}, {FilterAutoSea, false},
                {SW_FilterIR_id, 1}, {SW_FilterMainBang, 10.0},
                {ColorOpacity, 85}, {ColorBrightness, 50}, {ColorContrast, 50},
                {RadarAdjust_Angle, 0.0}, {RadarAdjust_Distance, 0.0},
                {ARPA_TargetsLimit, 30}, {ARPA_GainAuto, true}, {ARPA_SeaAuto, true}, {SW_FilterARPA_Gain, 50},
                {SW_FilterARPA_Sea, 50}, {SW_FilterARPA_PulseWidth, 1.5}, {SW_FilterARPA_TargetLenMax, 400},
                {SW_FilterPreStcDistNm, 1.0}, {Radar_BearingPPR_id, 2}, {Radar_BearingPPR, 2048}});
}

// A kind without a branch here keeps just the common defaults.
void addDefaultsOfKind(RadarValues &radar, int type)
{
    if (type == RadarKeys::HandlerDemo) {
        // The demo radar transmits from the start, so a picture needs no further action; the ONWA
        // kinds begin switched off. The scanner reads the same key for the demo radar.
        add(radar, {{ONWA_transmit, true}, {RadarVideoTest_id, int(DemoScene::Calm)}});
    } else if (type == RadarKeys::HandlerMox6) {
        add(radar, {{MOX6_TriggerThrs, 2.5}, {MOX6_HeadingThrs, 2.5}, {MOX6_BearingThrs, 2.5}, {MOX6_VideoPolarity, 1},
                    {MOX6_VideoPrescaler, 1.0}, {MOX6_VideoADCref, 2.5}});
    } else if (type == RadarKeys::HandlerRPU1_3) {
        add(radar, {{RPU_Connect_Control_IP, "192.168.1.100"}, {RPU_Connect_Control_Port, 5000},
                    {RPU_Connect_DataDest_Port, 5001}, {RPU_Connect_OscilDest_Port, 5002},
                    {RPU_RAM_StcDistNm, 1.0}, {RPU_RAM_StcForce, 2.0}, {RPU_REG1C_async_clutter, 16},
                    {RPU_REG28_AutoThreshold_koef_noise_estimation, 63}, {RPU_REG28_AutoThreshold_delta_hi_min, 32},
                    {RPU_REG28_AutoThreshold_delta_mid_min, 16}, {RPU_AutoTriggerDecimation, true},
                    {RPU_PulseMap_SP_TriggerPRF, 2100}, {RPU_PulseMap_MP_TriggerPRF, 1200},
                    {RPU_PulseMap_LP_TriggerPRF, 600}});
    } else if (isOnwa(type)) {
        add(radar, {{ONWA_transmit, false}, {ONWA_Connect_Control_IP, "192.168.1.100"},
                    {ONWA_Connect_Master_IP, "192.168.1.10"}, {ONWA_Connect_Gateway_IP, "192.168.1.1"},
                    {ONWA_Connect_Mask_IP, "255.255.255.0"}, {ONWA_autotune_on, true}, {ONWA_manual_tune, 15.0},
                    {ONWA_Range_OffCenterFactor, 1.5}});
    } else if (type == RadarKeys::HandlerAsterix240) {
        add(radar, {{Connect_Video_Port, 8600}});
    }
}
// clang-format on

} // namespace

bool isHandlerType(int type)
{
    return type >= 0 && type < kTypeNames.size();
}

// These lists are the same whatever the radar. Those that depend on its range or kind are set in
// deriveValues.
RadarValues sharedLists()
{
    using List = QStringList;
    // One list can serve several keys, so a change to it reaches every selection that names it
    // below.
    const List levels{"off", "1", "2", "3"};
    const List windows{"16", "32", "64", "128"};
    const List dividers{"1", "2", "4", "8"};
    const List sizes{"512", "1024", "2048", "4096"};
    RadarValues lists;
    add(lists, {{RadarHandlerType_list, kTypeNames},
                {RadarVideoTest_list, List{"Calm sea", "Rough sea", "Showers", "Test pattern"}},
                {SW_FilterIR_list, levels},
                {Radar_BearingPPR_list, sizes},
                {ONWA_interference_rejection_list, List{"IR_Off", "IR_1", "IR_2", "IR_3"}},
                {ONWA_adc_voltage_list, List{"1 V", "2 V"}},
                {ONWA_stc_level_list, levels},
                {RPU_Video_SectorsNum_list, sizes},
                {RPU_Video_SectorLen_list, sizes},
                {RPU_REG00_Composite_decoder_mode_list, List{"off", "Amplitude", "Data header"}},
                {RPU_REG04_signal_list, List{"Separate", "Composite", "Test"}},
                {RPU_REG04_video_attenuator_list, List{"0 dB", "6 dB", "12 dB", "18 dB"}},
                {RPU_REG04_bearings_divider_list, dividers},
                {RPU_REG04_timer_decimation_list, dividers},
                {RPU_REG1C_trigger_decimation_list, dividers},
                {RPU_REG1C_farzone_aperture_list, windows},
                {RPU_REG14_bits_mode_list, List{"2", "4", "8"}},
                {RPU_REG14_heading_filter_list, levels},
                {RPU_REG14_bearing_filter_list, levels},
                {RPU_REG14_trigger_filter_list, levels},
                {RPU_REG14_pulse_average_list, dividers},
                {RPU_REG14_aperture_list, windows},
                {RPU_REG28_AutoThreshold_nearzone_aperture_list, windows}});
    return lists;
}

RadarValues defaultSettings(int handlerType)
{
    RadarValues radar;
    // The kind goes in first because deriveValues reads it back. For a number outside the list,
    // value() yields an empty name instead of failing.
    add(radar, {{RadarHandlerType, handlerType}, {DisplayedName, kTypeNames.value(handlerType)}});
    addCommonDefaults(radar);
    addDefaultsOfKind(radar, handlerType);
    // Last, as it needs the range position from the defaults and must have the final word on it.
    deriveValues(radar);
    return radar;
}

// Running it twice changes nothing more, so it can follow any edit.
void deriveValues(RadarValues &radar)
{
    const int type = radar[RadarHandlerType].toInt();
    const int lastRange = kRangesNm.size() - 1;
    // A stored position may be out of bounds or no number at all: 99 becomes 8, the last range,
    // while -1 and plain text become 0. Without this, the lookup of the range below would leave
    // the list.
    const int range = qBound(0, radar[RangeNm_id].toInt(), lastRange);
    add(radar, {{RadarHandlerType_id, unsigned(type)},
                {CHANNEL_REJECTED, false},
                {HW_ControlEstablished, type == RadarKeys::HandlerDemo},
                {RangeNm_list, kRangesNm},
                {RangeNm_id, range},
                {RangeNm, kRangesNm[range].toDouble()},
                {RangeUpEnabled, range < lastRange},
                {RangeDownEnabled, range > 0},
                {RadarAdjust_DistancePresentation, QVariant::fromValue(kRangeAdjustmentM)},
                {SW_FilterShowComponent_list, QStringList{"Filtered", "Raw", "Tracker"}}});
    if (isOnwa(type)) {
        // Must follow the table above, which sets the RangeNm that is read here.
        const QStringList pulses = pulsesAt(radar.number(RangeNm));
        // The pulse list may have become shorter. Position 1, MP at 3 miles, falls back to 0, SP,
        // when the range drops to 0.75, and stays 0 when the range grows again.
        add(radar,
            {{ONWA_pulse_list, pulses}, {ONWA_pulse_id, qBound(0, radar[ONWA_pulse_id].toInt(), pulses.size() - 1)}});
    }
}

} // namespace host::radar
