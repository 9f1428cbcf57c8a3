import QtQuick 2.15
import "qrc:/common/qml/EchoSounder"

// The echo-sounder page of the side panel.
Item {
    id: widget

    property int depth: 5 // the range, metres
    readonly property int palette: sdkView.palette
    readonly property alias rightSideTime: plot.rightSideTime

    onPaletteChanged: Qt.callLater(plot.repaint)

    EchoTopBar {
        id: topBar
        width: parent.width
        onRangeChosen: widget.depth = metres
    }

    EchoGramma {
        id: plot
        anchors { top: topBar.bottom; bottom: bottomBar.top }
        width: parent.width
        depthScale: widget.depth
    }

    EchoBottomBar {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        rightSideTime: widget.rightSideTime
        onTimeClicked: plot.showNewest()
    }
}
