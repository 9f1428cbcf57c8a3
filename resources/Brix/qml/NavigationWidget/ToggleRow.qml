import QtQuick 2.15
import "qrc:/common/qml/NavigationWidget" as Navigation

// A row of the navigation widget that shows one of two quantities and asks for the other on a tap.
// Children lie in the value column.
MouseArea {
    id: row

    default property alias content: valueColumn.data

    property bool showsFirst: true
    property string firstName
    property string secondName
    property bool isFirstWarning: false
    property bool isSecondWarning: false
    property bool hasLine: true
    property alias value: valueLabel.text

    readonly property bool isShownWarning: showsFirst ? isFirstWarning : isSecondWarning
    readonly property bool isOtherWarning: showsFirst ? isSecondWarning : isFirstWarning
    readonly property color valueColor: isShownWarning ? styles.sideWidget.colorTextYellow
                                                       : styles.sideWidget.colorTextWhite
    property real contentHeight: 30 * sf

    width: parent.width
    height: contentHeight + (hasLine ? 9 : 8) * sf

    Item {
        id: nameColumn
        anchors.verticalCenter: parent.verticalCenter
        x: 2 * sf
        width: row.width * 0.2 - x
        height: 30 * sf

        Navigation.FittedText {
            objectName: row.objectName + "Name"
            height: parent.height / 2
            verticalAlignment: Text.AlignVCenter
            text: row.showsFirst ? row.firstName : row.secondName
            color: row.valueColor
            font.family: fontDroid.name
            font.pixelSize: 16 * sf
        }
        Navigation.FittedText {
            y: parent.height / 2
            height: parent.height / 2
            verticalAlignment: Text.AlignVCenter
            text: row.showsFirst ? row.secondName : row.firstName
            color: row.isOtherWarning ? styles.sideWidget.colorTextYellow : styles.sideWidget.colorTextGray
            font.family: fontDroid.name
            font.pixelSize: 14 * sf
        }
    }

    Item {
        id: valueColumn
        anchors { left: nameColumn.right; leftMargin: 10; right: parent.right; rightMargin: 2 * sf }
        anchors.verticalCenter: parent.verticalCenter
        height: row.contentHeight

        Navigation.FittedText {
            id: valueLabel
            objectName: row.objectName + "Value"
            anchors.bottom: parent.bottom
            color: row.valueColor
            font.family: fontDroid.name
            font.pixelSize: 20 * sf
        }
    }

    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 40 * sf
        height: 1
        visible: row.hasLine
        color: styles.sideWidget.colorTextGreen
    }
}
