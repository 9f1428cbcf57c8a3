import QtQuick 2.15
import RadarModeComponents 1.0

// The bearing scale and range rings of the radar mode.
DynamicPainter {
    objectName: "azimuthCircle"
    range: RadarModeMng.range
    isRRVisible: RadarModeMng.isRRVisible
    scaleFactor: sf
    antialiasing: true

    // Without these the scale would lag behind the chart until the next fix.
    Connections {
        target: sceneFBO
        enabled: visible

        function onSceneCenterChanged() { update(); }
        function onSceneScaleChanged() { update(); }
    }
}
