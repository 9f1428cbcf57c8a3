import QtQuick 2.15
import QtQuick.Layouts 1.15

// One marker of the list: its number over its bearing, distance and position.
Rectangle {
    id: root

    property int row: -1
    property bool isCurrent: false
    property int number: 0
    property string bearing: ""
    property string distance: ""
    property string latitude: ""
    property string longitude: ""

    signal chosen()

    readonly property color _ink: isCurrent ? styles.tableWidget.colorTextHighlighted : styles.bottomWidget.colorText
    // The panel can be dragged narrower than the figures are at full size; they need about this much.
    readonly property real _fit: Math.min(1, grid.width / (156 * sf))

    component Figure: Text {
        property real size: 18

        color: root._ink
        font.family: fontSemiBold.name
        font.weight: Font.Medium
        font.pixelSize: size * sf * root._fit
    }

    component Caption: Figure {
        size: 13
        Layout.alignment: Qt.AlignBottom
        Layout.bottomMargin: 2 * sf
    }

    objectName: "marker" + number
    height: grid.y + grid.height + 5
    color: isCurrent ? styles.tableWidget.colorRowBackgroundHighlighted : "transparent"

    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus();
            root.chosen();
        }
    }

    Figure {
        id: title
        x: grid.x
        text: root.number
        font.pixelSize: 18 * sf
    }

    Rectangle {
        id: rule
        anchors { left: grid.left; right: grid.right; top: title.bottom; topMargin: 5 }
        height: 1
        color: root._ink
    }

    Rectangle {
        anchors { right: parent.right; rightMargin: 5; top: grid.top; bottom: parent.bottom }
        width: 1
        color: root._ink
    }

    GridLayout {
        id: grid
        x: 15
        y: title.height + 11
        width: root.width - 2 * x
        flow: GridLayout.TopToBottom
        rows: 4
        rowSpacing: 3 * sf
        columnSpacing: 5 * sf

        Caption { text: qsTr("Bearing") }
        Caption { text: qsTr("Dist.") }
        Caption { text: qsTr("LAT") }
        Caption { text: qsTr("LON") }

        Figure { text: root.bearing; Layout.fillWidth: true }
        Figure { text: root.distance }
        MarkersLatEdit {
            latitude: root.latitude
            row: root.row
            isSelected: root.isCurrent
            ink: root._ink
            fontSize: 16 * sf * root._fit
            onTouched: root.chosen()
        }
        MarkersLonEdit {
            longitude: root.longitude
            row: root.row
            isSelected: root.isCurrent
            ink: root._ink
            fontSize: 16 * sf * root._fit
            onTouched: root.chosen()
        }
    }
}
