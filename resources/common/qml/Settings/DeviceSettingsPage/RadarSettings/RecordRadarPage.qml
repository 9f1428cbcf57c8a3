import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Components/Internal"

// The radar recordings: starting and stopping one, and exporting or deleting them.
Item {
    id: page

    readonly property bool canUseSelection: !RadarRecordModel.isExporting && !RadarRecordModel.isRecording
                                            && RadarRecordModel.isSelected

    Component.onCompleted: {
        RadarRecordModel.refresh();
        RadarRecordModel.refreshWhenRecording = true;
    }
    Component.onDestruction: if (RadarRecordModel) RadarRecordModel.refreshWhenRecording = false

    Connections {
        target: RadarRecordModel

        function onExportProcessChanged(text) { SettingsModel.showInfo(text); }
    }

    ListView {
        id: list
        anchors { fill: parent; bottomMargin: bar.height }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: RadarRecordModel
        ScrollBar.vertical: ThemedScrollBar {}

        delegate: RadarRow {
            objectName: "radarRecord" + index
            width: list.width
            rowIndex: index
            isHighlighted: SelectedRole
            title: qsTr("File name") + ": " + NameRole
            subtitle: qsTr("Size") + ": " + (SizeRole || "")
            onClicked: RadarRecordModel.setSelection(index, !SelectedRole)
        }
    }

    BusyIndicator {
        anchors.centerIn: list
        running: RadarRecordModel.isExporting
        visible: running
        palette.dark: styles.bottomWidget.colorControlTextHighlited
    }

    RadarBar {
        id: bar

        BarButtonVimera {
            objectName: "radarRecordButton"
            text: RadarRecordModel.isRecording ? qsTr("Stop record") : qsTr("Start record")
            enabled: !RadarRecordModel.isExporting
            onClicked: RadarRecordModel.isRecording ? RadarRecordModel.stopRecord() : recordDialog.open()
        }
        BarButtonVimera {
            objectName: "radarRecordExport"
            text: qsTr("Export")
            enabled: page.canUseSelection
            onClicked: {
                exportDialog.media = LogbookModel.getExportMedia();
                exportDialog.open();
            }
        }
        BarButtonVimera {
            objectName: "radarRecordDelete"
            text: qsTr("Delete")
            enabled: page.canUseSelection
            onClicked: deleteDialog.open()
        }
        BarButtonVimera {
            objectName: "radarRecordSelectAll"
            text: RadarRecordModel.allSelected && list.count > 0 ? qsTr("Deselect all") : qsTr("Select All")
            onClicked: RadarRecordModel.selectAll()
        }

        rightItems: BarButtonVimera {
            objectName: "radarBack"
            text: qsTr("Back")
            onClicked: RadarSensorSettingsModel.radarSource = Qt.resolvedUrl("RadarList.qml")
        }
    }

    FormDialog {
        id: recordDialog
        objectName: "radarRecordDialog"
        title: qsTr("Record settings")
        applyText: qsTr("Start record")
        onVisibleChanged: if (visible) forceActiveFocus()
        Keys.onReturnPressed: if (visible) apply()
        onApply: {
            RadarRecordModel.startRecord(compression.checked);
            close();
        }
        onCancel: close()

        fields: CheckBoxVimera {
            id: compression
            text: qsTr("Enable compression")
            textColor: styles.controls.colorDialogTitleText
        }
    }

    MediaDialog {
        id: exportDialog
        objectName: "radarExportDialog"
        applyText: qsTr("Export selected")
        onApply: {
            RadarRecordModel.exportSelected(chosenPath);
            close();
        }
        onCancel: close()
    }

    SimpleDialog {
        id: deleteDialog
        objectName: "radarDeleteDialog"
        title: qsTr("Delete selected records?")
        applyText: qsTr("Delete")
        onApply: {
            RadarRecordModel.deleteSelectedRecords();
            close();
        }
        onCancel: close()
    }
}
