import QtQuick 2.15
import qrv.settings 1.3

// How well an ONWA radar's receiver is tuned.
RadarField {
    text: qsTr("Tune")

    RadarValue { id: tune; key: RadarSettings.ONWA_Info_TuneIndicator }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 8 * sf
        radius: height / 2
        color: styles.bottomWidget.colorCheckBoxBackground

        Rectangle {
            width: parent.width * Math.min(1, tune.number / 255)
            height: parent.height
            radius: parent.radius
            color: styles.bottomWidget.colorSliderHandler
        }
    }
}
