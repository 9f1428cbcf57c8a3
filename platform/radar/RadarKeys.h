/*
 * Gives the radar code its shared numbers and names for settings, handler kinds and video filters.
 * Q_ENUM puts the enumerators into Qt's meta-object, where `key` and `keyNamed` look up the
 * settings, so a new setting is known to both without further code. Apart from a few explicit
 * values a number follows from the position in the list, which makes the order of the entries part
 * of what must be kept. `RadarSettingMsg` carries such a number as a plain int.
 */
#pragma once

#include <QObject>

#include <optional>

/// The names and numbers of everything a radar has. A class that derives from it offers them to QML.
class RadarKeys : public QObject
{
    Q_OBJECT

public:
    /// The entry of the settings map that belongs to no single radar; also "no radar".
    static constexpr int kModuleEntry = -1;

    /// The numbers travel in events and the names are the keys of stored maps, so neither may change.
    /// A name ending in _list holds selectable texts, and its _id the chosen position.
    // clang-format off
    enum E_RadarSettings : int {
        // Stands apart from the settings, which follow FIRST_PARAM at 1000. The numbers between
        // have no name, so `key(500)` is empty.
        UNDEF_PARAM = 0,

        // No single radar's
        FIRST_PARAM = 1000, AllDestroy, OverlayOn, OwnshipPositioningEnabled, RadarHandlerType_list, RadarList,
        // The module holds each of these lists once, while the choice is made per radar and has
        // its number in the next group: SW_FilterMode_list is 1007, SW_FilterMode_id is 1039.
        RadarCurrentId, SW_FilterMode_list, SW_FilterShowComponent_list, SW_FilterIR_list, RadarVideoTest_list,
        Radar_BearingPPR_list, SW_VideoBuffer_SectorsNum_list, SW_VideoBuffer_SectorsLenMax_list,

        // Every kind of radar
        OVERLAY_SETTINGS_BEGIN, CHANNEL_REJECTED, RadarId, RadarHandlerType, RadarHandlerType_id, RadarVideoTest_id,
        // This group and the three hardware groups after it lie between OVERLAY_SETTINGS_BEGIN
        // (1014) and END_OVERLAY_SETTINGS (1246). Both markers have numbers of their own, so a
        // range test for settings must leave out both ends.
        RadarAntennaPos_X, RadarAntennaPos_Y, RadarAdjust_Angle, RadarAdjust_Distance, RadarAdjust_DistancePresentation,
        DisplayedName, OverlayUpdateFrequencyHz, Device_Reconnect, ColorScheme, ColorOpacity, ColorBrightness,
        ColorContrast, FilterGain, FilterAutoGain, FilterRain, FilterSea, FilterAutoSea, FilterIR_On,
        SW_FilterShowComponent_id, SW_FilterMode_id, SW_FilterMainBang, SW_FilterS2S, SW_FilterIR_id, SW_FilterPreStc,
        SW_FilterPreStcDistNm, SW_FilterPreStcForce, VideoChannelDiagnosticReport, ControlChannelDiagnosticReport,
        Radar_BearingPPR_id, Radar_BearingPPR, HW_Master, HW_ControlEstablished, RadarVideoAlarmFlags, RangeNm, RangeUp,
        // Unlike the lists of the module, RangeNm_list belongs to the single radar, so two radars
        // can offer different ranges.
        RangeDown, RangeUpEnabled, RangeDownEnabled, RangeNm_list, RangeNm_id, RadarPulse_list, RadarPulse_id,
        RadarPulseUp, RadarPulseDown, RadarPulseUpEnabled, RadarPulseDownEnabled, BlankSectorEnable, BlankSectorStart,
        BlankSectorWidth, BlankSectorEnable2, BlankSectorStart2, BlankSectorWidth2, SW_BearingAdjust, SW_DistanceAdjust,
        SW_VideoBuffer_SectorsNum_id, SW_VideoBuffer_SectorsLenMax_id, SW_VideoBuffer_SectorsNum,
        SW_VideoBuffer_SectorsLenMax,

        // The Mox6 interface board
        MOX6_Connect_Control_IP, MOX6_Connect_Control_IP2, MOX6_Connect_Control_Port, MOX6_Connect_Video_IP,
        MOX6_Connect_Video_IP2, MOX6_Connect_Video_Port, MOX6_Connect_Info_IP, MOX6_Connect_Info_IP2,
        // The hardware kinds keep separate keys for like settings: the bearing offset is 1088
        // here, 1120 for the RPU and 1212 in the ONWA group. A value stored for one is not found
        // under another.
        MOX6_Connect_Info_Port, MOX6_Simulation, MOX6_BearingOffset, MOX6_DistanceOffset, MOX6_VideoPolarity,
        MOX6_TriggerEdge, MOX6_HeadingEdge, MOX6_BearingEdge, MOX6_TriggerThrs, MOX6_HeadingThrs, MOX6_BearingThrs,
        MOX6_VideoPrescaler, MOX6_VideoADCref, MOX6_VideoOffset, MOX6_IR,

        // The RPU
        RPU_Connect_Control_IP, RPU_Connect_Control_Port, RPU_Connect_DataDest_Port, RPU_Connect_OscilDest_Port,
        // The three _Pulse_id entries of the pulse map have no _list of the same stem, so code
        // that derives the list's name from the _id must allow for a miss.
        RPU_PulseMap_SP_TriggerPRF, RPU_PulseMap_SP_Pulse_id, RPU_PulseMap_MP_TriggerPRF, RPU_PulseMap_MP_Pulse_id,
        RPU_PulseMap_LP_TriggerPRF, RPU_PulseMap_LP_Pulse_id, RPU_Info_AntennaRPM, RPU_Info_TriggerPeriod,
        RPU_Info_TriggerPRF, RPU_Info_BearingsPPR, RPU_Info_LinesNPR, RPU_Info_Alert_Video, RPU_Info_Alert_Heading,
        RPU_Info_Alert_Bearing, RPU_Info_Alert_Trigger, RPU_BearingOffset, RPU_DistanceOffset,
        RPU_AutoTriggerDecimation, RPU_ApplyDeviceRegistersAsSettings_Cmd,
        RPU_ApplyDeviceRegistersAsSettingsByMasterOn_Flag, RPU_SaveDeviceRegistersByMasterOff_Flag, RPU_Reset, RPU_Save,
        // Value, list and position are three settings with consecutive numbers, here 1128 to 1130
        // and then 1131 to 1133.
        RPU_Video_SectorsNum, RPU_Video_SectorsNum_list, RPU_Video_SectorsNum_id, RPU_Video_SectorLen,
        RPU_Video_SectorLen_list, RPU_Video_SectorLen_id,

        // The RPU's registers
        RPU_REG_FIRST, RPU_REG00_Composite_osc_full_composite_signal = RPU_REG_FIRST,
        // RPU_REG_FIRST shares 1134 with the entry before this one, so counting goes on here with
        // 1135. `key(1134)` gives the marker's name, which is declared first, while `keyNamed`
        // accepts either.
        RPU_REG00_Composite_decoder_mode_id, RPU_REG00_Composite_decoder_mode_list,
        RPU_REG00_Composite_trigger_decode_threshold, RPU_REG00_Composite_bearing_decode_threshold,
        // Here the _id comes before its _list (1140 and 1141), but RangeNm_list (1058) comes
        // before RangeNm_id (1059). Pair them by name, not by adding one to the number.
        RPU_REG00_Composite_atlas_dataheader_threshold, RPU_REG04_signal_id, RPU_REG04_signal_list,
        RPU_REG04_video_polarity_negative, RPU_REG04_dup_bearings_mode, RPU_REG04_off_indicators,
        RPU_REG04_video_50_75_Om, RPU_REG04_bearings_divider_id, RPU_REG04_bearings_divider_list,
        RPU_REG04_timer_decimation_id, RPU_REG04_timer_decimation_list, RPU_REG04_video_attenuator_id,
        RPU_REG04_video_attenuator_list, RPU_REG1C_async_clutter, RPU_REG1C_filter_HF, RPU_REG1C_farzone_aperture_id,
        RPU_REG1C_farzone_aperture_list, RPU_REG1C_auto_sea, RPU_REG1C_noise_filter_block,
        RPU_REG1C_trigger_decimation_id, RPU_REG1C_trigger_decimation_list, RPU_REG1C_noise_filter_on,
        RPU_REG1C_auto_azimutal_smoothing_mean_on, RPU_REG1C_auto_azimutal_smoothing_noise_on, RPU_REG14_bits_mode_id,
        RPU_REG14_bits_mode_list, RPU_REG14_heading_filter_id, RPU_REG14_heading_filter_list,
        RPU_REG14_heading_polarity_neg, RPU_REG14_bearing_filter_id, RPU_REG14_bearing_filter_list,
        RPU_REG14_bearing_polarity_neg, RPU_REG14_trigger_filter_id, RPU_REG14_trigger_filter_list,
        RPU_REG14_trigger_polarity_neg, RPU_REG14_rain_filter_on, RPU_REG14_pulse_average_id,
        RPU_REG14_pulse_average_list, RPU_REG14_aperture_id, RPU_REG14_aperture_list,
        RPU_REG14_clutter_estimation_polarity_pos, RPU_REG14_oscill_nearzone, RPU_REG14_nearzone_thresholds_compression,
        RPU_REG18_RAM_DefaultThreshold_low, RPU_REG18_RAM_DefaultThreshold_mid, RPU_REG18_RAM_DefaultThreshold_hi,
        RPU_REG28_AutoThreshold_delta_mid_min, RPU_REG28_AutoThreshold_delta_hi_min,
        RPU_REG28_AutoThreshold_koef_noise_estimation, RPU_REG28_AutoThreshold_nearzone_aperture_id,
        RPU_REG28_AutoThreshold_nearzone_aperture_list, RPU_REG28_AutoThreshold_search_nearzone,
        RPU_REG28_AutoThreshold_blacklevel_compensation_on, RPU_REG28_AutoThreshold_nearzone_signal_limit_on,
        RPU_REG28_AutoThreshold_nearzone_thresholds_limit_on, RPU_REG28_AutoThreshold_farzone_thresholds_limit_on,
        // RPU_REG_END is 1197, one past the last entry, so a loop from RPU_REG_FIRST up to but not
        // including it visits 1134 to 1196.
        RPU_RAM_StcDistNm, RPU_RAM_StcForce, RPU_REG_END,

        // ONWA radars
        ONWA_FIRST, ONWA_dev_name, ONWA_Connect_MAC, ONWA_Connect_Control_IP, ONWA_Connect_Master_IP,
        // ONWA_FIRST has the number 1198 to itself, unlike RPU_REG_FIRST; the first setting of
        // this group is ONWA_dev_name at 1199.
        ONWA_Connect_Gateway_IP, ONWA_Connect_Mask_IP, ONWA_Connect_ApplyConfig, ONWA_Connect_Config_Port,
        ONWA_Connect_Control_Port, ONWA_Connect_Status_Port, ONWA_Connect_StatusBroadcast_Port, ONWA_Connect_Video_Port,
        ONWA_type_info, ONWA_BearingOffset, ONWA_DistanceOffset, ONWA_transmit, ONWA_motor, ONWA_pulse_id,
        // The spelling is part of the stored key: if ONWA_noise_supression were respelled,
        // `keyNamed` would no longer find the name in existing maps.
        ONWA_pulse_list, ONWA_interference_rejection_id, ONWA_interference_rejection_list, ONWA_noise_supression,
        ONWA_autotune_on, ONWA_autotune_mode_id, ONWA_autotune_mode_list, ONWA_manual_tune, ONWA_autotune_tuning_sp,
        ONWA_autotune_tuning_mp, ONWA_autotune_tuning_lp, ONWA_echo_strength, ONWA_mainbang_supression,
        ONWA_simulator_mode, ONWA_zoom_mode, ONWA_stc_level_id, ONWA_stc_level_list, ONWA_adc_buffer_len,
        ONWA_adc_voltage_id, ONWA_adc_voltage_list, ONWA_simulation_scene_id, ONWA_simulation_scene_list,
        ONWA_get_version, ONWA_reset, ONWA_Info_AntennaRPM, ONWA_Info_LinesNPR, ONWA_Info_TuneIndicator,
        ONWA_Range_OffCenterFactor, ONWA_END, END_OVERLAY_SETTINGS,

        // Oscillograms and the handler's state
        OscillogramData, OscillogramDataRPU, OscillogramUpdate, OscillogramUpdateRPU, NmeaMsg, HandlerIsInitialized,
        // From OscillogramData (1247) on, the numbers lie beyond END_OVERLAY_SETTINGS, so a range
        // test for overlay settings does not match them.
        SettingsReset,

        // The tracker
        ARPA_Tracking_ON, ARPA_Tracker_StatusReport, ARPA_UpdatedTargets, ARPA_TrackedTargetsNum, ARPA_DetectedSpotsNum,
        ARPA_ClickedPosInfo_Mode_list, ARPA_ClickedPosInfo_Mode_id, ARPA_ClickedPosInfo, ARPA_TargetCancelById,
        ARPA_TargetsLimit, ARPA_AllowAutoAcquisition, ARPA_AllowAisActivationRadiusAsAcqZone, ARPA_OUT_IP,
        // The tracker has filter keys apart from those of the picture: SW_FilterARPA_Gain is 1268,
        // FilterGain is 1032. Changing one leaves the other as it is.
        ARPA_OUT_UdpPort, SW_FilterARPA_Gain, SW_FilterARPA_Rain, SW_FilterARPA_Sea, SW_FilterARPA_S2S,
        SW_FilterARPA_TargetLenMax, SW_FilterARPA_PulseWidth, ARPA_GainAuto, ARPA_SeaAuto,

        // Video from the network
        Connect_Video_IP, Connect_Video_Port, Connect_Type, LAST_PARAM,
    };
    // clang-format on
    Q_ENUM(E_RadarSettings)

    enum E_RadarHandlers : int {
        // The values run from 0 to 10 by position. Inserting an entry, or sorting the list by
        // name, renumbers those behind it, and the assertion in RadarKeys.cpp covers only
        // E_RadarSettings.
        HandlerDemo,
        HandlerQTX,
        HandlerMox6,
        HandlerRPU1_3,
        HandlerONWA_KRA_1006,
        HandlerONWA_KRA_1007,
        HandlerONWA_KRA_1009,
        HandlerONWA_KRA_4001,
        HandlerONWA_KRA_3002,
        HandlerONWA_KRA_5002,
        HandlerAsterix240,
    };
    // Without this, the handler names would be missing from the meta-object and could not be used
    // by name from QML.
    Q_ENUM(E_RadarHandlers)

    enum E_RadarVideoFilters {
        RadarVideo_OFF,
        RadarVideo_RAW,
        RadarVideoFilter_CFAR,
        // Counts RadarVideo_OFF and RadarVideo_RAW as well, so it is 3. It works as an upper bound
        // only while new filters are inserted before it.
        RadarVideoFilters_COUNT,
        // An alias for 2. A loop from here up to but not including RadarVideoFilters_COUNT skips
        // "off" and "raw" and visits the real filters, at present one.
        RadarVideoFilter_First = RadarVideoFilter_CFAR,
        RadarVideoFilter_Default = RadarVideoFilter_CFAR,
    };
    Q_ENUM(E_RadarVideoFilters)

    using QObject::QObject;

    /// The first name of that number; empty when it has none.
    static QString key(int setting);
    // Empty when no enumerator has that name. Markers are found like settings, so "FIRST_PARAM"
    // gives 1000, and a result does not prove that the number is a usable setting.
    static std::optional<E_RadarSettings> keyNamed(const QString &name);
};
