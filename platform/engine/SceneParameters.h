#pragma once

// The numbered parameters through which the module steers the chart engine. Values travel as QVariant; a number may
// arrive in any numeric type (those read from JSON are doubles). Parameters without a unit are booleans.

/// What a scene draws and how.
enum class PortrayalParameterScene : unsigned {
    // Chart
    PP_ShallowContour = 0,                 ///< metres
    PP_DeepContour = 1,                    ///< metres
    PP_SafetyContour = 2,                  ///< metres
    PP_SafetyDepth = 3,                    ///< metres
    PP_ShallowPattern = 4,                 ///< hatch the water inside the safety contour
    PP_PaperChartSymbols = 5,              ///< point symbols: false simplified, true paper chart
    PP_SymbolizedBoundaries = 6,           ///< area boundaries: false plain, true symbolized
    PP_TwoShades = 7,                      ///< depth colours: 0 four shades, 1 two shades
    PP_SymbolSize = 9,                     ///< size index, 1 is normal
    PP_DangerInShallowWaters = 10,         ///< isolated dangers also inside the safety contour
    PP_FullLightLines = 13,                ///< sector legs drawn to the light's nominal range
    PP_UsePeriodicAttributes = 15,         ///< hide objects outside their dates and seasons
    PP_UseScaleMinimum = 16,               ///< honour SCAMIN
    PP_LatLonGrid = 18,                    ///< graticule
    PP_ViewingPeriodStart = 22,            ///< QDate, or the int 0 for today
    PP_ViewingPeriodEnd = 23,              ///< QDate, or the int 0 for today
    PP_DangerSymbol = 31,                  ///< isolated-danger symbol
    PP_SafeHazardsShown = 34,              ///< hazards deeper than the safety contour
    PP_SafeDepthsShown = 35,               ///< soundings deeper than the safety depth
    PP_UseOwnShipPosition = 37,            ///< the scene is told where the ship is (PP_OwnShipPosition)
    PP_OwnShipPosition = 43,               ///< QGeoCoordinate
    PP_HighlightDateDependentObjects = 47, ///< mark objects that have dates or seasons
    PP_UseNationalAttributes = 48,         ///< names and texts in the national language
    PP_RadarOverlay = 61,                  ///< radar picture over the chart
    PP_HideAioHatches = 62,                ///< no hatching on information-overlay notices
    PP_OwnShipLength = 63,                 ///< metres, bow to stern

    // Own ship
    PP_OwnShipTrueScaleOutline = 1000,
    PP_OwnShipVectorOverGround = 1001,
    PP_OwnShipVectorThroughWater = 1002,
    PP_OwnShipVectorLength = 1003,       ///< seconds
    PP_OwnShipVectorTimeMarkStep = 1004, ///< seconds, 0 for none
    PP_OwnShipPathPredictor = 1005,
    PP_OwnShipPastTrack = 1006,
    PP_OwnShipPastTrackTimeLabels = 1007,
    PP_OwnShipPastTrackTimeLabelsStep = 1008, ///< seconds
    PP_OwnShipPastTrackPointStep = 1009,      ///< seconds between drawn points, 0 for every recorded one
    PP_OwnShipPastTrackLength = 1010,         ///< seconds
    PP_OwnShipHeadingLine = 1033,
    PP_AnchorWatch = 1041,          ///< show the safety circle and watch it
    PP_AnchorWatchRadius = 1042,    ///< metres
    PP_AnchorWatchLongitude = 1043, ///< degrees
    PP_AnchorWatchLatitude = 1044,  ///< degrees
    PP_OwnShipBeamLine = 1057,
    PP_AnchorWatchFollowsShip = 1061, ///< false: the circle stays on the anchor point
    PP_OwnShipSymbol = 1062,
    PP_OwnShipReferencePoint = 1066, ///< mark the CCRP on the true-scale outline
    PP_OwnShipAuxHeadingLine = 1068, ///< heading line of the secondary sensor

    // Radar targets
    PP_ArpaVectorOverGround = 2000,
    PP_ArpaVectorLength = 2001,       ///< seconds
    PP_ArpaVectorTimeMarkStep = 2003, ///< seconds, 0 for none
    PP_ArpaPastTrack = 2004,
    PP_ArpaPastTrackInterval = 2005, ///< seconds
    PP_ArpaPastTrackLength = 2006,   ///< seconds
    PP_ArpaAssociatedAsAis = 2007,   ///< an associated pair is drawn with the AIS symbol
    PP_ArpaRelativeVector = 2012,

    // AIS targets
    PP_AisActivationMark = 3001, ///< ring of the automatic activation range
    PP_AisDangerMark = 3002,     ///< ring of the guard zone
    PP_AisTrueScaleOutline = 3003,
    PP_AisVectorOverGround = 3006,
    PP_AisVectorLength = 3007,       ///< seconds
    PP_AisVectorTimeMarkStep = 3009, ///< seconds, 0 for none
    PP_AisPathPredictor = 3010,
    PP_AisPastTrack = 3011,
    PP_AisPastTrackInterval = 3012, ///< seconds
    PP_AisPastTrackLength = 3013,   ///< seconds
    PP_AisMmsiLabel = 3014,
    PP_AisDataLabel = 3015,
    PP_AisShowBaseStations = 3016,
    PP_AisShowSarAircraft = 3017,
    PP_AisShowSart = 3018,
    PP_AisShowRealAtons = 3019,
    PP_AisShowVirtualAtons = 3020,
    PP_AisShowSleepingTargets = 3022,
    PP_AisShowClassA = 3024,
    PP_AisShowClassB = 3025,
    PP_AisFilterByRange = 3030,
    PP_AisFilterRadius = 3031, ///< nautical miles
    PP_AisFilterEnabled = 3034,
    PP_AisRelativeVector = 3036,
    PP_AisAsmSubLayers = 3038, ///< mask of AIS_ASMSubLayer bits
    PP_AisShowSyntheticTargets = 3039,

    PP_RadarMode = 9000, ///< while on, the chart is drawn only if Layer::RadarModeChart is visible
};

/// Scene-wide choices, all numbers.
enum class DisplayParameter : unsigned {
    Mode = 0,              ///< display category; the overview uses 1 and the loupe 5
    Palette = 1,           ///< 0 day, 1 dusk, 2 night
    FixedScale = 2,        ///< scale denominator whose chart content is kept at every zoom, 0 for not fixed
    DistanceUnit = 3,      ///< 0 nautical miles, 1 kilometres
    SmallDistanceUnit = 4, ///< 0 cables, 1 metres
    SymbolSet = 5,         ///< 0 S-52, 1 INT 1
};

/// Properties of the AIS manager.
enum class AisProperties : int {
    Visible = 0,
    CpaLimit = 2014,             ///< nautical miles
    TcpaLimit = 2015,            ///< seconds
    AutoActivationRadius = 2017, ///< nautical miles
    GuardZoneRadius = 2018,      ///< nautical miles
    LostZoneRadius = 2019,       ///< nautical miles
    DontCalculateCpaTcpa = 2041,
    ShowRealAtonPurpose = 2042,
    LostZoneEnabled = 2072,
    CpaTcpaAlert = 2073,
    AutoActivation = 2074,
    GuardZoneEnabled = 2076,
    MaxTargets = 2079,          ///< count
    MaxSyntheticTargets = 2080, ///< count
    MaxAsmTargets = 2081,       ///< count
};

/// Properties of the ARPA manager; those it shares with the AIS manager have the same numbers.
enum class ARPAProperties : int {
    Visible = 0,
    CpaLimit = 2014,        ///< nautical miles
    TcpaLimit = 2015,       ///< seconds
    GuardZoneRadius = 2018, ///< nautical miles
    LostZoneRadius = 2019,  ///< nautical miles
    DontCalculateCpaTcpa = 2041,
    AssociationEnabled = 2064, ///< pair radar targets with AIS targets
    LostZoneEnabled = 2072,
    CpaTcpaAlert = 2073,
};

/// The kinds of AIS application-specific message, as bits of PP_AisAsmSubLayers.
enum class AIS_ASMSubLayer : unsigned {
    TidalWindow = 1,
    WaterLevel = 2,
    Current = 4,
    Wind = 8,
    SeaState = 16,
    Weather = 32,
    AirGap = 64,
    AreaNotice = 128,
    BerthingData = 256,
    Routing = 512,
    SignalStation = 1024,
};
