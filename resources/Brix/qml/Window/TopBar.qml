import QtQuick 2.15
import "qrc:/common/qml/GroundCheck"
import "qrc:/common/qml/Voyage"

// The strip above the chart: the hazards ahead or, after a double click during a voyage, the route's corridor.
Rectangle {
    id: bar
    objectName: "topLayout"

    readonly property real openHeight: 35 * sf
    readonly property bool isVoyageActive: VoyageProcessor.isVoyageActivated
    property bool isOpen: true
    property int currentIndex: 0
    property real openness: isOpen ? 1 : 0

    function toggle() {
        if (!folding.running)
            isOpen = !isOpen;
    }

    height: Math.round(openness * openHeight)
    visible: height > 0
    clip: height < Math.round(openHeight)
    color: "black"

    onIsVoyageActiveChanged: if (!isVoyageActive) currentIndex = 0

    Behavior on openness { FoldAnimation { id: folding } }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.round(bar.openHeight)

        GroundCheckWidget { anchors.fill: parent; visible: bar.currentIndex === 0 }
        RouteChannelWidget { anchors.fill: parent; visible: bar.currentIndex === 1 }
    }

    // Two clicks within a second count, which is kinder to a gloved finger than the system's double click.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (secondClick.running)
                bar.currentIndex = bar.currentIndex === 0 && bar.isVoyageActive ? 1 : 0;
            secondClick.running = !secondClick.running;
        }
    }

    Timer { id: secondClick; interval: 1000 }
}
