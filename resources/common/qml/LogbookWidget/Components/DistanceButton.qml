import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// Asks for the length of the track in the table; the track page shows the answer.
BarButtonVimera {
    objectName: "logbookDistance"
    text: qsTr("Calculate distance")
    ToolTip.visible: hovered && TooltipControllerObj.enabled
    ToolTip.text: qsTr("Calculate selected track distance")
    onClicked: LogbookTrackModel.calculateTrackDistance()
}
