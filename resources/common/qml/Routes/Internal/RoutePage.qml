import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// The frame of every route page: a title bar with `tools`, the `content`, and a bar of `actions` and `exits`.
Rectangle {
    id: page

    property alias title: titleLabel.text
    property alias tools: toolRow.data
    property alias content: body.data
    property alias actions: actionRow.data
    property alias exits: exitRow.data
    property bool busy: false
    // Set while one of the page's dialogs is open.
    property bool locked: false
    readonly property real barHeight: Math.round(28 * sf)
    property bool _waiting: false
    readonly property bool _usable: !locked && !_waiting

    component BarRow: RowLayout {
        height: parent.height
        spacing: 10 * sf
    }

    color: styles.bottomWidget.colorBackground

    Rectangle {
        id: topBar
        width: parent.width
        height: page.barHeight
        color: styles.bottomWidget.colorBarBackground

        BarRow { id: toolRow; x: 8 * sf; enabled: page._usable }

        BarLabelVimera {
            id: titleLabel
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Math.max(toolRow.width, windowButtons.width) - 30 * sf)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: styles.bottomWidget.colorTitleText
        }

        WidgetSpecButtons {
            id: windowButtons
            anchors { right: parent.right; rightMargin: 8 * sf; verticalCenter: parent.verticalCenter }
            height: 24 * sf
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
        enabled: page._usable
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: page.barHeight
        color: styles.bottomWidget.colorBarBackground
        enabled: page._usable

        BarRow { id: actionRow; x: 8 * sf }
        BarRow { id: exitRow; anchors { right: parent.right; rightMargin: 8 * sf } }
    }

    ImageColored {
        id: busySign
        objectName: "routesBusy"
        anchors.centerIn: parent
        width: 56 * sf
        height: width
        visible: page._waiting
        source: "qrc:/icons/arrow-repeat.svg"
        color: styles.bottomWidget.colorControlTextHighlited

        NumberAnimation on rotation { running: busySign.visible; from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
    }

    // Most calculations are over at once, and must not take the focus or a click away from the operator.
    Timer { interval: 150; running: page.busy && !page._waiting; onTriggered: page._waiting = true }

    onBusyChanged: _waiting = false
}
