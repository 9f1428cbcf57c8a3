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
    height: Math.round(contentHeight + 12 * sf)

    Item {
        id: nameColumn
        anchors.verticalCenter: parent.verticalCenter
        width: row.width * 0.2
        height: 32 * sf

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
        anchors { left: nameColumn.right; leftMargin: 10; right: parent.right }
        anchors.verticalCenter: parent.verticalCenter
        height: row.contentHeight

        Navigation.FittedText {
            id: valueLabel
            objectName: row.objectName + "Value"
            anchors.verticalCenter: parent.verticalCenter
            lineHeight: text.includes("<br>") ? 0.85 : 1
            bottomPadding: lineHeight < 1 ? 5 * sf : 0 // Two close lines leave their box at its bottom.
            color: row.valueColor
            font.family: fontDroid.name
            font.pixelSize: 20 * sf
        }
    }

    Separator { visible: row.hasLine }
}
