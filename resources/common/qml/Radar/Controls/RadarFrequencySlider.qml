import QtQuick 2.15
import qrv.settings 1.3

RadarSlider {
    text: qsTr("Frequency,Hz")
    key: RadarSettings.OverlayUpdateFrequencyHz
    from: 0.5
    to: 30
    stepSize: 0.5
}
