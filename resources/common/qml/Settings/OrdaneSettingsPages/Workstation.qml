import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// This station's name on the bridge, and the screen images that it sends to a voyage data recorder.
FormPage {
    store: Settings.Sensor

    FormSection {
        title: qsTr("Workstation")

        FormText { label: qsTr("Name and number"); setting: SensorSettings.DEVICE_NAME; pattern: /[0-9A-Za-z_-]{1,24}\.[1-9][0-9]{0,2}/ }
        FormText { label: qsTr("Location"); setting: SensorSettings.LOCATION; pattern: /[0-9A-Za-z _-]{1,32}/ }
        FormCheck { label: qsTr("Set the clock from GNSS time"); store: Settings.ECS; setting: EcsSettings.SYNC_TIME_IF_5_SEC_DIFF }
        FormNote { text: qsTr("A name ends in a point and a number. Stations 1 and 2 get different start shifts.") }
    }

    FormSection {
        title: qsTr("Voyage data recorder")

        FormText { label: qsTr("Identifier (SFI)"); setting: SensorSettings.VDR_SFI; pattern: /[A-Z]{2}[0-9]{4}/; hint: "VR0001" }
        FormChoice {
            label: qsTr("Image format")
            setting: SensorSettings.VDR_IMAGE_FORMAT
            options: ["PNG", "BMP", "JPEG"]
            values: [1, 2, 3]
        }
        FormNumber { label: qsTr("An image every"); setting: SensorSettings.VDR_ACTIVE_INTERVAL; unit: qsTr("s"); from: 1; to: 15 }
        FormNumber { label: qsTr("Start shift"); setting: SensorSettings.VDR_START_SHIFT; unit: qsTr("s"); to: 14 }
        FormNote { text: qsTr("Images are sent only when sensors.json names a recorder.") }
    }
}
