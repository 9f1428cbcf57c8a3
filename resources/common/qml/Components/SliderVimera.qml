import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"
import "Internal/Numbers.js" as Numbers

// A named slider with a value box. `valueModified` follows every step when `live`, else the end of an edit.
Item {
    id: control

    property alias text: nameLabel.text
    property double from: 0
    property double to: 100
    property double stepSize: 1
    property bool live: false
    property bool showValue: true
    property string units: ""
    property double value: 0
    property int dec: 0
    property color textColor: styles.bottomWidget.colorText
    property color valueColor: styles.controls.colorText
    property color backgroundColor: styles.bottomWidget.colorCheckBoxBackground
    property color handlerColor: styles.bottomWidget.colorSliderHandler
    property color handlerColorUnavailable: styles.bottomWidget.colorSliderHandlerUnavailable
    property int textSize: Math.round(12 * sf)

    readonly property real _trackHeight: 10 * sf
    readonly property color _fillColor: enabled ? handlerColor : handlerColorUnavailable

    signal valueModified()

    function setValue(newValue) {
        valueWriter.write(Numbers.clamp(Numbers.round(newValue, dec), from, to));
        if (live)
            valueModified();
    }

    function _commitTyped() {
        const before = value;
        setValue(input.text);
        input.text = Qt.binding(() => value.toFixed(dec));
        if (!live && value !== before)
            valueModified();
    }

    implicitWidth: 300
    implicitHeight: valueRow.height + _trackHeight + 10 * sf
    clip: true

    PropertyWriter { id: valueWriter; target: control; property: "value" }

    LabelVimera {
        id: nameLabel
        width: control.width - valueRow.width - 5
        height: valueRow.height
        leftPadding: 0.1 * control.height
        elide: Text.ElideRight
        font.pixelSize: control.textSize
        color: control.textColor
    }

    Row {
        id: valueRow
        anchors.right: parent.right
        height: Math.ceil(1.2 * input.implicitHeight)
        spacing: 2

        FieldBackground {
            width: 50
            height: parent.height
            visible: control.showValue
            opacity: enabled ? 1 : 0.5

            NumberInput {
                id: input
                objectName: "sliderInput"
                anchors.fill: parent
                text: control.value.toFixed(control.dec)
                color: control.valueColor
                decimals: control.dec
                from: control.from
                to: control.to
                onFinished: control._commitTyped()
            }
        }

        LabelVimera {
            height: parent.height
            visible: text !== ""
            text: control.units
            color: control.textColor
        }
    }

    Slider {
        id: track
        objectName: "sliderTrack"
        anchors.fill: parent
        anchors.topMargin: valueRow.height
        padding: 0
        from: control.from
        to: control.to
        stepSize: control.stepSize
        snapMode: Slider.SnapAlways
        value: control.value

        onMoved: control.setValue(value)
        onPressedChanged: {
            if (!pressed && !control.live)
                control.valueModified();
        }

        background: Rectangle {
            y: (track.height - height) / 2
            width: track.width
            height: 0.7 * control._trackHeight
            radius: height / 2
            color: control.backgroundColor

            Rectangle {
                width: track.handle.x + track.handle.width / 2
                height: parent.height
                radius: parent.radius
                color: control._fillColor
            }
        }

        handle: Rectangle {
            x: track.visualPosition * (track.width - width)
            y: (track.height - height) / 2
            width: 1.5 * control._trackHeight
            height: width
            radius: width / 2
            color: control._fillColor
        }
    }
}
