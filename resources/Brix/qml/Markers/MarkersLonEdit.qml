import "qrc:/common/qml/Markers" as Common

Common.MarkersLonEdit {}
