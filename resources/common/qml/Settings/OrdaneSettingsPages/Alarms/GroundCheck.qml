import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/Components"

// How far and how wide the grounding check looks, what it draws and how it alerts.
Flickable {
    id: root

    readonly property var store: Settings.GroundingCheck
    readonly property bool inMiles: Number(Settings.ECS.getSetting(EcsSettings.UNITS_DISTANCE)) === 0
    readonly property int byRange: 1
    property int catzocNumber: 6

    function stored(setting) {
        return Number(store.getSetting(setting))
    }

    function safetyText(name, value, unit) {
        return name + ": " + Number(value).toFixed(1) + " " + unit
    }

    function catzocText(number) {
        const texts = {
            1: qsTr("CATZOC=1.Survey category ZOC A1. RMS 5m + 5% depth"),
            2: qsTr("CATZOC=2.Survey category ZOC A2. RMS 20m"),
            3: qsTr("CATZOC=3.Survey category ZOC B. RMS 50m"),
            4: qsTr("CATZOC=4.Survey category ZOC C. RMS 500m"),
            5: qsTr("CATZOC=5.Survey category ZOC D. RMS > 500m"),
            6: qsTr("CATZOC=6.Survey category ZOC U. RMS N/D")
        }
        return texts[number] || qsTr("CATZOC=N/D.Survey category ZOC N/D. RMS N/D")
    }

    contentHeight: header.height + body.height + 30 * sf
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onCatzocNumberChanged: accuracy.text = catzocText(catzocNumber)

    component GroupTitle: LabelVimera {
        Layout.columnSpan: 3
        font.pixelSize: 16 * sf
    }

    component Option: SettingCheckBox {
        Layout.columnSpan: 3
        source: root.store
        spacing: 5 * sf
    }

    // Shows a stored value without writing it back; only the operator's own entries are stored.
    component StoredSpinBox: SpinBoxVimera {
        property real storedValue

        Layout.preferredWidth: 100 * sf
        Layout.preferredHeight: 24 * sf
        Component.onCompleted: displayValue = textFromValue(storedValue)
    }

    Timer {
        interval: 1000
        running: root.visible
        repeat: true
        triggeredOnStart: true
        onTriggered: root.catzocNumber = GroundCheckModel.catzoc()
    }

    Flow {
        id: header
        x: 10 * sf
        y: 10 * sf
        width: root.width - 2 * x
        spacing: 20

        LabelVimera {
            text: root.safetyText(qsTr("Safety contour"), helpMethods.checkDepthRead(UKCManager.safetyContour),
                                  helpMethods.unitDepthLabel())
        }
        LabelVimera {
            text: root.safetyText(qsTr("Safety depth"), helpMethods.checkDepthRead(UKCManager.safetyDepth),
                                  helpMethods.unitDepthLabel())
        }
        LabelVimera {
            text: root.safetyText(qsTr("Safety height"), helpMethods.checkVerticalMeasureRead(UKCManager.safetyHeight),
                                  helpMethods.unitVerticalMeasureLabel())
        }
    }

    Flow {
        id: body
        anchors { top: header.bottom; topMargin: 10 * sf }
        x: header.x
        width: header.width
        spacing: 40 * sf

        GridLayout {
            columns: 3
            rowSpacing: 8 * sf

            GroupTitle { text: qsTr("Hazards presentation settings") }
            Option { setting: GroundingCheckSettings.DRAW_CHECK_ZONE; text: qsTr("Draw safety zone") }
            Option { setting: GroundingCheckSettings.DRAW_SECTOR; text: qsTr("Draw sector") }

            ButtonVimera {
                objectName: "gcObjectsFilter"
                Layout.columnSpan: 3
                Layout.preferredWidth: 140 * sf
                Layout.preferredHeight: 30 * sf
                text: qsTr("Set objects filter")
                onClicked: {
                    sdkView.showBasementWidget("Settings", true)
                    SettingsModel.changeNode("GcFilter")
                }
            }

            ComboBoxVimera {
                id: criterion
                objectName: "gcCriterion"
                Layout.preferredWidth: 140 * sf
                Layout.preferredHeight: 24 * sf
                autoWidth: false
                model: [qsTr("Detection time"), qsTr("Detection range")]
                currentIndex: root.stored(GroundingCheckSettings.DISTANCE_TYPE) ? root.byRange : 0
                onActivated: root.store.setSetting(GroundingCheckSettings.DISTANCE_TYPE, index)
            }
            StoredSpinBox {
                objectName: "gcTime"
                visible: criterion.currentIndex !== root.byRange
                from: 0.1
                to: 60
                storedValue: root.stored(GroundingCheckSettings.DISTANCE_TIME_VALUE)
                onValueChanged: root.store.setSetting(GroundingCheckSettings.DISTANCE_TIME_VALUE, value)
            }
            StoredSpinBox {
                objectName: "gcRange"
                visible: criterion.currentIndex === root.byRange
                to: root.inMiles ? 24 : 44.4
                decimals: root.inMiles ? 2 : 1
                storedValue: helpMethods.checkDistanceRead(root.stored(GroundingCheckSettings.DISTANCE_LENGTH_VALUE))
                onValueChanged: root.store.setSetting(GroundingCheckSettings.DISTANCE_LENGTH_VALUE,
                                                      Number(helpMethods.checkDistanceWrite(value)))
            }
            LabelVimera {
                text: criterion.currentIndex === root.byRange ? helpMethods.unitDistanceLabel() : qsTr("min")
            }

            LabelVimera { Layout.leftMargin: 5 * sf; text: qsTr("Sector angle") }
            StoredSpinBox {
                objectName: "gcAngle"
                to: 70
                storedValue: root.stored(GroundingCheckSettings.GUARD_ZONE_ANGLE)
                onValueChanged: {
                    root.store.setSetting(GroundingCheckSettings.GUARD_ZONE_ANGLE, value)
                    preview.angle = value
                }
            }
            LabelVimera { text: "°" }

            SectorPreview {
                id: preview
                Layout.columnSpan: 3
                Layout.alignment: Qt.AlignHCenter
                angle: root.stored(GroundingCheckSettings.GUARD_ZONE_ANGLE)
            }
        }

        GridLayout {
            columns: 3
            rowSpacing: 8 * sf

            GroupTitle { text: qsTr("Grounding alerts") }
            Option { setting: GroundingCheckSettings.DRAW_ALERT_BEAMS; text: qsTr("Draw alert limits") }

            LabelVimera { Layout.leftMargin: 5 * sf; text: qsTr("Alert priority:") }
            ComboBoxVimera {
                objectName: "gcPriority"
                Layout.columnSpan: 2
                Layout.preferredWidth: 140 * sf
                Layout.preferredHeight: 24 * sf
                autoWidth: false
                model: [qsTr("Warning"), qsTr("Caution")]
                currentIndex: root.stored(GroundingCheckSettings.ALERT_PRIORITY)
                onActivated: root.store.setSetting(GroundingCheckSettings.ALERT_PRIORITY, index)
            }

            Option {
                id: useAccuracy
                objectName: "gcUseAccuracy"
                setting: GroundingCheckSettings.ALERT_USE_CATZOC
                text: qsTr("Account the ENC accuracy")
                onCheckedChanged: {
                    if (!checked && manualInput.checked)
                        root.store.setSetting(GroundingCheckSettings.ALERT_USE_CATZOC_MANUAL_INPUT, false)
                }
            }

            LabelVimera {
                id: accuracy
                objectName: "gcAccuracy"
                Layout.columnSpan: 3
                text: root.catzocText(0)

                ToolTip {
                    visible: accuracy.hovered && TooltipControllerObj.enabled
                    text: TooltipControllerObj.getAbbrevStr(TooltipController.CATZOC) + " | "
                          + TooltipControllerObj.getAbbrevStr(TooltipController.RMS)
                }
            }

            Option {
                id: manualInput
                objectName: "gcManualInput"
                Layout.columnSpan: 1
                enabled: useAccuracy.checked
                setting: GroundingCheckSettings.ALERT_USE_CATZOC_MANUAL_INPUT
                text: qsTr("Manual Input")
            }
            StoredSpinBox {
                objectName: "gcManualAccuracy"
                enabled: manualInput.checked
                to: 500
                decimals: 0
                storedValue: Math.trunc(helpMethods.checkDepthRead(
                                            root.stored(GroundingCheckSettings.ALERT_CATZOC_MANUAL_INPUT_VALUE)))
                onValueChanged: root.store.setSetting(GroundingCheckSettings.ALERT_CATZOC_MANUAL_INPUT_VALUE,
                                                      Number(helpMethods.checkDepthWrite(value)))
            }
            LabelVimera { Layout.fillWidth: true; text: helpMethods.unitDepthLabel() }

            LabelVimera {
                Layout.columnSpan: 3
                text: qsTr("Attention!\nIt is possible that the accuracy encoded in the chart is too large.\nCheck it if necessary, and set the correct value manually")
            }
        }
    }
}
