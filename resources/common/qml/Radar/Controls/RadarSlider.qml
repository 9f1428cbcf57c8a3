import QtQuick 2.15
import "qrc:/common/qml/Components"

// Sends its value when it is let go.
Item {
    property alias key: setting.key
    property alias text: slider.text
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias textColor: slider.textColor

    width: 220 * sf
    height: 56 * sf

    RadarValue { id: setting }

    SliderVimera {
        id: slider
        anchors.bottom: parent.bottom
        width: parent.width
        dec: Number.isInteger(stepSize) ? 0 : 1
        value: setting.number
        onValueModified: radar.set(setting.key, value)
    }
}
