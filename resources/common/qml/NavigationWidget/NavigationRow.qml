import QtQuick 2.15
import qrv.navigationData 1.0
import "qrc:/common/qml/Components"

// One row of the configurable panel: a name cell coloured by the state of the source, and a value cell coloured by
// the state of the data. Children lie at the right end of the value cell.
Item {
    id: row

    default property alias accessories: accessoryRow.data

    property int role: -1 // of NavigationData; -1 for a row that no sensor feeds
    property string name
    property string value
    property alias tooltipId: nameLabel.tooltipId
    property real valuePixelSize: 24 * sf
    property bool showsInfo: true // the qualifying text follows the value
    property string nameNote // a further line in the name cell
    property bool isDoubtful: false // turns a normal value into a warning
    property color nameAlarmColor: styles.naviWidget.colorTextContentWarning
    property color valueAlarmColor: styles.naviWidget.colorTextContentWarning

    property int sensor_status: NavigationData.DataState_Normal
    property int value_status: NavigationData.DataState_Normal
    property string sourceName: role < 0 ? "" : NavigationWidgetModel.getActiveSensorName(role)
    property string info

    readonly property int shownValueStatus: value_status === NavigationData.DataState_Normal && isDoubtful
                                            ? NavigationData.DataState_Warning : value_status
    readonly property color nameColor: inkOf(sensor_status, nameAlarmColor)

    function fillOf(status, normalColor) {
        switch (status) {
        case NavigationData.DataState_Warning: return styles.alertMostDangerousWidget.colorWarningBlink
        case NavigationData.DataState_Error: return styles.alertMostDangerousWidget.colorAlarmBlink
        default: return normalColor
        }
    }

    function inkOf(status, alarmColor) {
        switch (status) {
        case NavigationData.DataState_Warning: return styles.naviWidget.colorTextContentWarning
        case NavigationData.DataState_Error: return alarmColor
        default: return styles.naviWidget.colorTextContentNormal
        }
    }

    component SmallName: Text {
        width: parent.width
        visible: text !== ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: fontMedium.name
        font.pixelSize: 12 * sf
    }

    implicitHeight: 42 * sf

    Connections {
        target: NavigationWidgetModel

        function onDataTypeSensorChanged(role, status, name) {
            if (role !== row.role)
                return
            row.sensor_status = status
            row.sourceName = name
        }
        function onDataTypeDataChanged(role, status, info) {
            if (role !== row.role)
                return
            row.value_status = status
            if (info !== "999")
                row.info = info
        }
    }

    Rectangle {
        width: row.width * 0.17
        height: row.height
        color: row.fillOf(row.sensor_status, "transparent")

        Column {
            x: 3 * sf
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter

            LabelVimera {
                id: nameLabel
                width: parent.width
                height: contentHeight
                text: row.name
                color: row.nameColor
                font.pixelSize: 14 * sf
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
            SmallName { text: row.sourceName; color: row.nameColor }
            SmallName { text: row.nameNote; color: row.nameColor }
        }
    }

    Rectangle {
        anchors.right: parent.right
        width: row.width * 0.8
        height: row.height
        color: row.fillOf(row.shownValueStatus, "transparent")

        FittedText {
            objectName: row.objectName + "Value"
            x: 4 * sf
            anchors.verticalCenter: parent.verticalCenter
            availableWidth: parent.width - accessoryRow.width - 2 * x
            text: row.value + (row.showsInfo && row.info !== "" ? " <font size=\"2\">" + row.info + "</font>" : "")
            color: row.inkOf(row.shownValueStatus, row.valueAlarmColor)
            font.family: fontRegular.name
            font.pixelSize: row.valuePixelSize
        }

        Row {
            id: accessoryRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: styles.naviWidget.colorLine
    }
}
