import QtQuick 2.15
import QtQuick.Controls 2.15
import ApplicationType 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Radar/Controls"

// The radars that the workstation knows.
Item {
    function reload() {
        list.model = Array.from(RadarSensorSettingsModel.getRadarsNames());
        addSelector.model = RadarSensorSettingsModel.getConfigs(RadarSettings.RadarHandlerType_list) || [];
    }

    Component.onCompleted: reload()

    Connections {
        target: RadarSensorSettingsModel

        function onRadarsListChanged() { reload(); }
    }

    ListView {
        id: list
        objectName: "radarList"
        anchors { fill: parent; bottomMargin: bar.height }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {}

        delegate: RadarListDelegate {
            width: list.width
            rowIndex: index
            title: modelData
            onSwitched: switchDialog.toggle(index)
            onDeleteRequested: deleteDialog.ask(index, modelData)
        }
    }

    RadarBar {
        id: bar

        BarButtonVimera {
            objectName: "radarRecording"
            text: qsTr("Radar recording")
            onClicked: RadarSensorSettingsModel.radarSource = Qt.resolvedUrl("RecordRadarPage.qml")
        }
        BarButtonVimera {
            visible: Gui.getApplicationType() !== ApplicationType.Vimera_Brix
            text: Gui.isAdminPrivilegesEnabled ? qsTr("Cancel privileges") : qsTr("Service privileges")
            onClicked: Gui.isAdminPrivilegesEnabled ? Gui.setIsAdminPrivilegesEnabled(false)
                                                    : Gui.openWidget("adminPassDialog")
        }

        rightItems: ComboBoxVimera {
            id: addSelector
            objectName: "radarAdd"

            function showPrompt() {
                currentIndex = -1;
                displayText = qsTr("Add RADAR");
            }

            width: 180 * sf
            autoWidth: false
            enabled: Gui.isAdminPrivilegesEnabled && !deleteDialog.visible
            onCurrentIndexChanged: Qt.callLater(showPrompt)
            Component.onCompleted: showPrompt()
            onActivated: RadarSensorSettingsModel.addNewRadar(index)
        }
    }

    RadarSwitchDialog { id: switchDialog; subject: qsTr("Current radar") }

    SimpleDialog {
        id: deleteDialog

        property int radarId: -1

        function ask(id, name) {
            radarId = id;
            title = qsTr("Delete radar ") + name + " ?";
            open();
        }

        applyText: qsTr("Delete")
        onApply: {
            // The dialog can still be clicked while it fades, when the next radar already has this id.
            RadarSensorSettingsModel.deleteRadar(radarId);
            radarId = -1;
            close();
        }
        onCancel: close()
    }
}
