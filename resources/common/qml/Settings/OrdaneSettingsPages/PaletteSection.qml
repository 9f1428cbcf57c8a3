import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// The colour palette and the brightness that goes with it.
FormSection {
    title: qsTr("Palette")
    store: Settings.ECS

    FormSetting { id: choice; setting: EcsSettings.SYSTEM_DISPLAY_PALETTE }

    Repeater {
        model: [qsTr("Day"), qsTr("Dusk"), qsTr("Night")]

        FormOption {
            objectName: "palette" + index
            text: modelData
            current: choice.stored === index
            onClicked: choice.save(index)
        }
    }

    FormNumber {
        label: qsTr("Brightness in this palette")
        setting: [EcsSettings.SYSTEM_DISPLAY_BRIGHT_DAY, EcsSettings.SYSTEM_DISPLAY_BRIGHT_DUSK][choice.stored]
                 || EcsSettings.SYSTEM_DISPLAY_BRIGHT_NIGHT
        factor: 100; unit: "%"; from: 10; to: 100; step: 10
    }
}
