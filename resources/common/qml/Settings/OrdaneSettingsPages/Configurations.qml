import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// Named copies of all settings, and the way back to the factory's.
Item {
    id: page

    property var names: Settings.getCurrentUserConfigsList().sort()

    function report(succeeded, success, failure) {
        names = Settings.getCurrentUserConfigsList().sort()
        SettingsModel.showInfo(succeeded ? success : failure)
    }

    function save(name) {
        const write = () => report(Settings.saveSettings(name), qsTr("Configuration saved"),
                                   qsTr("Error: can't save the configuration"))
        if (Settings.isConfigExists(name))
            confirmation.ask(qsTr("Overwrite configuration %1?").arg(name), qsTr("Save"), write)
        else
            write()
    }

    function load(name) {
        confirmation.ask(qsTr("Replace the present settings by %1?").arg(name), qsTr("Load"),
                         () => report(SettingsModel.loadConfiguration(name), qsTr("Configuration loaded"),
                                      qsTr("Error: can't load the configuration")))
    }

    function remove(name) {
        confirmation.ask(qsTr("Delete configuration %1?").arg(name), qsTr("Delete"),
                         () => report(Settings.deleteSettings(name), qsTr("Configuration deleted"),
                                      qsTr("Error: can't delete the configuration")))
    }

    function reset() {
        confirmation.ask(qsTr("Return to the factory settings?"), qsTr("Reset"),
                         () => report(SettingsModel.resetConfiguration(), qsTr("Factory settings restored"),
                                      qsTr("Error: can't restore the factory settings")))
    }

    component Action: ButtonVimera { width: 101 * sf }

    FormPage {
        anchors.fill: parent
        enabled: !confirmation.visible

        FormSection {
            title: qsTr("Saved configurations")

            FormRow {
                label: qsTr("Save the present settings as")

                TextEditVimera {
                    id: newName
                    objectName: "configurationName"
                    width: 142 * sf
                    validator: RegExpValidator { regExp: /[0-9A-Za-zА-Яа-яЁё_-]{0,15}/ }
                }
                Action {
                    objectName: "saveConfiguration"
                    width: 60 * sf
                    text: qsTr("Save")
                    enabled: newName.text !== ""
                    onClicked: page.save(newName.text)
                }
            }
            Repeater {
                model: page.names

                FormRow {
                    objectName: "configuration" + modelData
                    label: modelData

                    Action { objectName: "load"; text: qsTr("Load"); onClicked: page.load(modelData) }
                    Action { objectName: "delete"; text: qsTr("Delete"); onClicked: page.remove(modelData) }
                }
            }
            FormNote { text: qsTr("A configuration holds the draught and the water level too: check both after loading one.") }
        }

        FormSection {
            title: qsTr("Factory settings")

            FormRow {
                label: qsTr("Reset all settings")

                Action { objectName: "resetConfiguration"; text: qsTr("Reset"); onClicked: page.reset() }
            }
            FormNote {
                text: qsTr("The vessel's data and your own display presets are lost. Charts, routes, the logbook and the saved configurations stay.")
            }
        }
    }

    Confirmation { id: confirmation }
}
