import QtQuick 2.15
import QtQuick.Controls 2.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/Components"
import "ScaleText.js" as ScaleText

// Shows the scale of the main chart and sets it, by steps or from a list.
ScaleBoxFrame {
    id: root

    property double scale: 0
    property bool showOverscale: false
    property bool showLargeScaleAval: false
    property bool showPreset: false
    property bool showMapInfo: false

    readonly property int bestScaleRow: 0
    readonly property int fixScaleRow: 1
    readonly property int presetNameLimit: 8
    property bool isScaleFixed: Number(Settings.Chart.getSetting(ChartSettings.FIX_CHART_SCALE)) > 0
    property string presetName: ChartObjectsModel.getCurrentPreset()

    function choose(row, value) {
        popup.close()
        if (row === bestScaleRow) {
            const best = sdkView.getSceneBestScale(sceneFBO)
            if (!isNaN(best))
                sceneFBO.setSceneScale(best)
        } else if (row === fixScaleRow) {
            sdkView.setChartFixScaleEnabled(!isScaleFixed)
        } else {
            sceneFBO.setSceneScale(value)
        }
    }

    function presetText() {
        const crowded = showOverscale || showLargeScaleAval
        return crowded && presetName.length > presetNameLimit
                ? presetName.slice(0, presetNameLimit) + "..." : presetName
    }

    objectName: "scaleBox"
    height: (20 + (showPreset ? 17 : 0) + (showMapInfo ? 17 : 0)) * sf
    onMinusClicked: sdkView.increaseSceneScale(sceneFBO.objectName)
    onPlusClicked: sdkView.decreaseSceneScale(sceneFBO.objectName)

    component Note: LabelVimera {
        height: 17 * sf
        visible: text !== ""
        color: styles.comboboxScale.colorTextLabel
    }

    Connections {
        target: Settings.Chart
        function onSettingChanged(setting, value) {
            if (setting === ChartSettings.FIX_CHART_SCALE)
                root.isScaleFixed = Number(value) > 0
            else if (setting === ChartSettings.CHART_OBJECTS_CURRENT_PRESET)
                root.presetName = ChartObjectsModel.getCurrentPreset()
        }
    }

    MouseArea {
        objectName: "scaleBoxField"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: popup.visible = !popup.visible
    }

    Column {
        anchors.centerIn: parent

        Text {
            objectName: "scaleBoxText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.scale > 0 ? ScaleText.format(root.scale) : ""
            color: styles.comboboxScale.colorTextLabel
            font { family: fontBold.name; bold: true; pixelSize: 16 * sf }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * sf

            Note {
                text: root.showOverscale && SystemStatusModel.overScaledInfo !== ""
                      ? "X" + SystemStatusModel.overScaledInfo : ""
            }
            Note {
                text: root.showLargeScaleAval && SystemStatusModel.isBetterScaleAvailableInfo !== ""
                      ? qsTr("Larger scale avbl") : ""
            }
            Note { text: root.showPreset ? root.presetText() : "" }
        }
        Note {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showMapInfo
            tooltipId: TooltipController.ENC_IN_USE
            text: (SystemStatusModel.encInUse || qsTr("No ENC"))
                  + (SystemStatusModel.isEncUnderOwnshipOfficial ? "" : " " + qsTr("Unofficial ENC"))
        }
    }

    Popup {
        id: popup

        readonly property real rowHeight: 30 * sf

        y: root.height + 2 * sf
        width: root.comboWidth
        height: 9 * rowHeight
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: null

        contentItem: ListView {
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sdkView.scalesModel
            ScrollIndicator.vertical: ScrollIndicator { active: true }

            delegate: Rectangle {
                readonly property bool marked: rowMouse.containsMouse
                                               || (index === root.fixScaleRow && root.isScaleFixed)

                objectName: "scaleRow" + index
                width: popup.width
                height: popup.rowHeight
                color: marked ? styles.comboboxScale.colorBackgroundPopupSelected
                              : index % 2 ? styles.comboboxScale.colorBackgroundPopup2
                                          : styles.comboboxScale.colorBackgroundPopup1

                Text {
                    anchors.centerIn: parent
                    text: model.text
                    color: parent.marked ? styles.comboboxScale.colorTextPopupHovered
                                         : styles.comboboxScale.colorTextPopup
                    font { family: fontBold.name; bold: true; pixelSize: 16 * sf }
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.choose(index, model.value)
                }
            }
        }
    }
}
