import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// A folding section whose children flow in rows.
AccordionPage {
    default property alias controls: group.controls
    property alias controlsEnabled: group.enabled

    pageMargins: 10 * sf
    delegate: RadarGroup { id: group }
}
