import QtQuick 2.15
import "qrc:/common/qml/Components"

// A number in a spin box. The buttons move it by `step`, and with Ctrl by `coarseStep`.
RadarField {
    id: control

    property alias key: setting.key
    property alias from: box.from
    property alias to: box.to
    property alias decimals: box.decimals
    property alias step: box.step
    property alias coarseStep: box.controlStep
    property alias unit: box.unit
    // What is shown is (stored value + offset) * factor.
    property real factor: 1
    property real offset: 0
    // Only whole numbers are stored.
    property bool isWhole: false

    function _show() { box.show((setting.number + offset) * factor); }

    function _send() {
        const value = box.number / factor - offset;
        radar.set(setting.key, isWhole ? Math.round(value) : value);
        Qt.callLater(_show);
    }

    onFactorChanged: Qt.callLater(_show)
    onToChanged: Qt.callLater(_show)
    Component.onCompleted: Qt.callLater(_show)

    RadarValue { id: setting; onNumberChanged: control._show() }

    QuantityBox {
        id: box
        to: 255
        decimals: 0
        controlStep: 10 * step
        onEdited: control._send()
    }
}
