import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The first section of a radar's page: its kind and name, then the children.
RadarSection {
    property alias showsMaster: master.visible

    title: qsTr("Primary settings")
    isColapsed: false

    LabelVimera {
        width: parent.width
        text: qsTr("Hardware: ") + RadarSensorSettingsModel.getEditingRadarHandlerTypeName()
        font.pixelSize: 14 * sf
    }
    RadarField {
        text: qsTr("Name")

        RadarValue { id: name; key: RadarSettings.DisplayedName }
        TextEditVimera {
            objectName: "radarName"
            width: parent.width
            text: name.value || ""
            onAccepted: radar.set(RadarSettings.DisplayedName, text)
        }
    }
    RadarCheckBox { id: master; visible: false; text: qsTr("Master"); key: RadarSettings.HW_Master }
}
