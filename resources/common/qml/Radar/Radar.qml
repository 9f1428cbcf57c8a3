import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/LogbookWidget/Components"
import "qrc:/common/qml/Radar/Controls"

// The radar overlay panel: the picture's colour, and each radar with its switch and controls.
Rectangle {
    id: panel

    function reload() {
        const names = RadarSensorSettingsModel.getRadarsNames();
        if (JSON.stringify(names) !== JSON.stringify(radars.model))
            radars.model = Array.from(names);
    }

    color: styles.bottomWidget.colorBackground
    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()

    Connections {
        target: RadarSensorSettingsModel

        function onRadarsListChanged() { panel.reload(); }
    }

    // Keeps clicks off the chart.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: wheel.accepted = true }

    PanelTitleBar { id: titleBar; title: qsTr("Radar overlay settings") }

    ScrollingPage {
        id: page
        anchors { fill: parent; topMargin: titleBar.height }
        padding: 12 * sf

        Column {
            width: page.availableWidth
            spacing: 12 * sf

            Row {
                spacing: 10 * sf

                LabelVimera { height: 24 * sf; text: qsTr("Radar overlay color:") }
                ComboBoxVimera {
                    objectName: "radarColor"
                    width: 120 * sf
                    model: [qsTr("Green"), qsTr("Yellow"), qsTr("Red")]
                    currentIndex: Settings.ECS.getSetting(EcsSettings.RADAR_OVERLAY_COLOR)
                    onActivated: Settings.ECS.setSetting(EcsSettings.RADAR_OVERLAY_COLOR, index)
                }
            }

            LabelVimera {
                visible: radars.count === 0
                text: qsTr("No radar has been added in the settings")
            }

            Flow {
                width: parent.width
                spacing: 12 * sf

                Repeater {
                    id: radars

                    RadarViewDelegate {
                        radarId: index
                        name: modelData
                        onSwitched: switchDialog.toggle(index)
                    }
                }
            }
        }
    }

    RadarSwitchDialog { id: switchDialog; subject: qsTr("Active radar") }
}
