import QtQuick 2.15
import "qrc:/common/qml/Components"
import "Modes.js" as Modes

// A page of the chart-management panel: its children over a bar of `actions` that ends in "Back".
Item {
    id: page

    default property alias content: area.data
    property alias actions: actionRow.data
    property alias barEnabled: bar.enabled
    property alias backVisible: back.visible
    property int backMode: Modes.Collection
    property bool busy: false
    readonly property real barHeight: bar.height

    signal modeRequested(int next)
    signal leaving()

    function goBack() {
        leaving();
        modeRequested(backMode);
    }

    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        clip: true
    }

    ImageColored {
        id: spinner
        objectName: "sencBusy"
        anchors.centerIn: area
        width: 56 * sf
        height: width
        visible: page.busy
        source: "qrc:/icons/arrow-repeat.svg"
        color: styles.bottomWidget.colorControlTextHighlited

        // It turns in steps, as a smooth turn would take the processor from the work it is waiting for.
        Timer {
            interval: 100
            repeat: true
            running: spinner.visible
            onTriggered: spinner.rotation = (spinner.rotation + 20) % 360
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(40 * sf)
        color: styles.bottomWidget.colorBarBackground

        Row {
            id: actionRow
            x: 8 * sf
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14 * sf
        }

        BarButtonVimera {
            id: back
            objectName: "sencBack"
            anchors { right: parent.right; rightMargin: 12 * sf; verticalCenter: parent.verticalCenter }
            text: qsTr("Back")
            onClicked: page.goBack()
        }
    }
}
