import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// Makes a backup on a medium, lists those that the media hold, and restores one.
Item {
    component Action: ButtonVimera {
        Layout.preferredWidth: 150 * sf
        Layout.preferredHeight: 30 * sf
    }

    component Note: LabelVimera {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14 * sf
    }

    Component.onCompleted: BackupModel.search()

    ColumnLayout {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 16 * sf }
        width: Math.min(parent.width - 32 * sf, 700 * sf)
        spacing: 12 * sf
        enabled: !BackupModel.busy && !confirmation.visible

        Note { text: qsTr("A backup holds the settings, the charts, the routes and the markers.") }

        RowLayout {
            spacing: 12 * sf

            ComboBoxVimera {
                id: medium
                objectName: "backupMedium"
                Layout.fillWidth: true
                Layout.preferredHeight: 30 * sf
                enabled: count > 0
                model: BackupModel.mediumNames
                displayText: count > 0 ? currentText : qsTr("No medium is plugged in")
            }

            Action {
                objectName: "backupMake"
                text: qsTr("Make backup")
                enabled: medium.count > 0
                onClicked: BackupModel.makeBackup(BackupModel.media[medium.currentIndex])
            }
        }

        QRVTableView {
            id: archives
            objectName: "BackupsTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 400 * sf
            model: BackupModel

            TableViewColumn { title: qsTr("Made (UTC)"); role: "timeRole"; width: 200 * sf }
            TableViewColumn { title: qsTr("Medium"); role: "mediumRole"; width: 200 * sf }
            TableViewColumn { title: qsTr("File"); role: "nameRole"; width: 280 * sf }
        }

        RowLayout {
            spacing: 12 * sf

            Note { objectName: "backupStatus"; text: BackupModel.status }
            Action { objectName: "backupFind"; text: qsTr("Find backups"); onClicked: BackupModel.search() }

            Action {
                objectName: "backupRestore"
                text: qsTr("Restore")
                enabled: archives.selection.count > 0
                onClicked: confirmation.open()
            }
        }

        Item { Layout.fillHeight: true }
    }

    SimpleDialog {
        id: confirmation
        title: qsTr("Replace the settings, charts, routes and markers with those of the backup?")
        applyText: qsTr("Replace")
        onCancel: close()
        onApply: {
            archives.selection.forEach(row => BackupModel.restore(row));
            close();
        }
    }
}
