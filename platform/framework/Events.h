#pragma once

/// The ids of the events that travel through the dispatcher, each with the exact type of its payload.
enum class Events : int {
    Heartbeat = -100,
    Idle = -50,
    WaterPostsFirst = 6, ///< 6 to 10 serve models of other editions
    WaterPostsLast = 10,
    AlertChanged = 11,         ///< bam::AlertEventInfo
    BamSentence = 12,          ///< std::string
    SensorSwitched = 13,       ///< sensors::SwitchSensor
    SensorData = 14,           ///< sensors::SensorDataEvent
    SensorBinaryData = 16,     ///< sensors::SensorBinaryDataEvent
    SensorDataDifference = 17, ///< sensors::SensorDataDifferenceEvent
    SensorWriteStatus = 18,    ///< sensors::SensorWriteStatus
    PortConnectionStatus = 19, ///< std::string
    SensorConfigChanged = 20,  ///< sensors::SensorConfig
    SensorDeleted = 22,        ///< sensors::SensorInfo
    SensorTroubleAdded = 23,   ///< sensors::SensorTrouble
    SensorTroubleRemoved = 24, ///< sensors::SensorTrouble
    Reserved = 30,
    VoyageActivated = 36, ///< StartVoyageResult
    VoyageDeactivated = 37,
    AisTextMessages = 38, ///< unsigned int
    Rendezvous = 39,      ///< RendezvousInfo
    CertificatesChanged = 41,
    ChartsChanged = 42,
    ExitApplication = 43,     ///< int, an ExitCode
    PluginReady = 46,         ///< InterfaceInfo
    RadarSettingsLoaded = 47, ///< QMap<int, QMap<QString, QVariant>>
    RadarSetSetting = 48,     ///< RadarSettingMsg, or the pair form
    RadarAdd = 50,
    RadarDelete = 51,
    RadarAdded = 52,
    RadarDeleted = 53,          ///< int
    RadarInfo = 55,             ///< RadarSettingMsg
    RadarSettingsChanged = 56,  ///< as RadarSettingsLoaded
    RadarSettingChanged = 57,   ///< RadarSettingMsg
    DepthSentenceSelected = 58, ///< int, -1 without an echo sounder
    SyncStatus = 59,            ///< sync::SyncProcessStatusStruct
    ExternalButton = 60,        ///< std::string
    Bridge = 61,                ///< BridgeEvent
    ManOverboard = 65,          ///< MobEvent
    MasterSensorStatus = 66,    ///< sensors::SensorStatusEvent
    ChartsInstalled = 67,
    ChartsUpdatedOnMaster = 69,
    NavtexReceived = 70,
    RadarRecordStart = 71,
    RadarRecordStop = 72,
    RadarRecordStarted = 73, ///< std::filesystem::path
    RadarRecordStopped = 75,
    StoreWrites = 76, ///< StoreWrites
};

/// What the operator asks for with Events::ExitApplication.
enum class ExitCode : int { ServiceMode, Reboot, PowerOff, InstallUpdates, ScreenTest, PrivilegedScreenTest };

/// A person-overboard mark was set or removed.
struct MobEvent {
    double latitude = 0;
    double longitude = 0;
    bool active = false;
};

namespace qorvanta::sync {
/// Progress of the synchronisation between workstations, which only other editions show.
struct SyncProcessStatusStruct {
};
} // namespace qorvanta::sync
