import "qrc:/common/qml/Markers" as Common

Common.MarkersLatEdit {}
