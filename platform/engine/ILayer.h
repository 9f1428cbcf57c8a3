#pragma once

/// The custom layers of a scene.
enum class Layer : int {
    Reserved0 = 0,
    Markers = 1,
    Erbl = 2,
    ZoomTool = 3,
    LogbookTrack = 4,
    Alerts = 5,
    LoupeOutline = 6,
    EventMarks = 7,
    Reserved8 = 8,
    PointsOfInterest = 9,
    CellBoundary = 10,
    GeometryEdit = 11,
    Sar = 12,
    Observations = 13,
    SulvaneTargets = 14,
    Rendezvous = 15,
    RadarModeChart = 16, ///< in radar mode the chart is drawn only while this layer is visible
    GroundingCheckGeometry = 17,
};

constexpr int kLayerCount = 18;

/// A custom layer; its scene owns it. May be called from any thread, and repaints by itself after a change.
class ILayer
{
public:
    virtual ~ILayer() = default;

    virtual bool setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
};
