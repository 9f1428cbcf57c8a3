import QtQuick 2.15
import QtQuick.Controls 2.15
import qrv.navigationData 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// The position accuracy. A click lets the operator enter a value or go back to the sensor's.
Rectangle {
    id: cell

    property real rms
    property color textColor
    property bool isFromSensor: Settings.Vessel.getSetting(VesselSettings.RMS_FROM_SENSOR)
    property int status: NavigationData.DataState_Normal

    function choose(fromSensor) {
        NavigationWidgetModel.setSKP(parseFloat(manualRms.displayValue) || 0, fromSensor)
        editor.close()
    }

    component EditorButton: ImageButton {
        width: 24 * sf
        height: width
        color: styles.bottomWidget.colorText
    }

    objectName: "rmsCell"
    width: labels.width + 10 * sf

    Connections {
        target: NavigationWidgetModel

        function onSkpStateChanged(state) { cell.status = state }
    }

    Connections {
        target: Settings.Vessel

        function onSettingChanged(setting, value) {
            if (setting === VesselSettings.RMS_FROM_SENSOR)
                cell.isFromSensor = value
        }
    }

    Column {
        id: labels
        anchors.centerIn: parent

        Text {
            objectName: "rmsSource"
            text: qsTr("RMS") + "<sub>" + (cell.isFromSensor ? qsTr("AUTO") : qsTr("MAN")) + "</sub>"
            textFormat: Text.RichText
            color: cell.textColor
            font.family: fontMedium.name
            font.pixelSize: 13 * sf
        }
        Text {
            objectName: "rmsValue"
            text: cell.rms.toFixed(1) + " " + qsTr("m")
            color: cell.textColor
            font.family: fontBold.name
            font.bold: true
            font.pixelSize: 14 * sf
        }
    }

    ImageColored {
        anchors { top: parent.top; right: parent.right; margins: 2 * sf }
        width: 10 * sf
        height: width
        source: "qrc:/common/images/Components/" + styles.paletteString + "/Open_tree.png"
        color: cell.status === NavigationData.DataState_Normal ? styles.naviWidget.colorSkpArrow : cell.textColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            manualRms.displayValue = manualRms.textFromValue(Number(Settings.Vessel.getSetting(VesselSettings.MANUAL_RMS)))
            editor.open()
        }
    }

    Popup {
        id: editor
        x: cell.width - width
        y: (cell.height - height) / 2
        padding: 8 * sf
        background: Rectangle {
            color: styles.naviWidget.colorVisibleSetBackground
            border.color: styles.naviWidget.colorLine
        }
        contentItem: Row {
            spacing: 8 * sf

            SpinBoxVimera {
                id: manualRms
                objectName: "rmsEdit"
                width: 90 * sf
                from: 0
                to: 999
                decimals: 0
            }
            EditorButton {
                objectName: "rmsFromSensor"
                source: "qrc:/common/icons/close.svg"
                onClicked: cell.choose(true)
            }
            EditorButton {
                objectName: "rmsManual"
                source: "qrc:/common/icons/check.svg"
                onClicked: cell.choose(false)
            }
        }
    }
}
