import QtQuick 2.15
import QtQuick.Layouts 1.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// The user agreement, which opens at start for as long as the operator wants it to.
DialogBlank {
    id: dialog
    objectName: "licenseDialog"

    Connections {
        target: LicensesModel
        function onLoaded() { dialog.visible = Boolean(Settings.ECS.getSetting(EcsSettings.SHOW_LICENSE_ON_START)); }
    }

    Loader {
        anchors { fill: parent; margins: 16 * sf }
        active: dialog.visible

        sourceComponent: ColumnLayout {
            spacing: 12 * sf

            DialogTitle {
                Layout.fillWidth: true
                font.pixelSize: 18 * sf
                text: qsTr("User agreement")
            }

            ComboBoxVimera {
                id: choice
                objectName: "licenseChoice"
                Layout.fillWidth: true
                visible: count > 1
                model: LicensesModel.titles
                onActivated: page.contentY = 0
            }

            ScrollingPage {
                id: page
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 14 * sf

                Text {
                    objectName: "licenseText"
                    width: page.availableWidth
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.family: fontRegular.name
                    font.pixelSize: 14 * sf
                    color: styles.bottomWidget.colorText
                    text: choice.count > 0 ? LicensesModel.text(choice.currentIndex)
                        : qsTr("Halcyra is an aid to navigation. It is not type-approved, and it does not replace official "
                               + "charts, a proper lookout or the skipper's judgement.\n\n"
                               + "No licence texts are installed on this workstation.")
                }
            }

            RowLayout {
                SettingCheckBox {
                    objectName: "licenseOnStart"
                    Layout.fillWidth: true
                    text: qsTr("Show at start")
                    textColor: styles.controls.colorDialogTitleText
                    source: Settings.ECS
                    setting: EcsSettings.SHOW_LICENSE_ON_START
                }

                ButtonDialogVimera {
                    objectName: "licenseAccept"
                    implicitWidth: 150 * sf
                    implicitHeight: 35 * sf
                    text: qsTr("Accept")
                    onClicked: dialog.visible = false
                }
            }
        }
    }
}
