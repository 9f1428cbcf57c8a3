import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/js/Methods.js" as Methods
import "qrc:/common/qml/Components"

// A distance in nautical miles or a speed in knots, edited in those units or in their metric ones.
RowLayout {
    id: root

    property real value: 0.1
    property bool metric: false
    property alias unit: unitLabel.text

    function show(newValue) {
        value = newValue
        spinBox.displayValue = spinBox.textFromValue(metric ? Methods.convertNMToKm(value) : value)
    }

    function typedValue() {
        const typed = Number(spinBox.displayValue)
        return metric ? Methods.convertKmToNM(typed) : typed
    }

    onMetricChanged: Qt.callLater(show, value)
    Component.onCompleted: show(value)

    SpinBoxVimera {
        id: spinBox
        objectName: root.objectName + "Spin"
        Layout.preferredWidth: 110 * sf
        Layout.preferredHeight: 24 * sf
        from: 0.1
        to: root.metric ? 1852 : 1000
        step: 0.1
        onValueChanged: root.value = root.typedValue()
    }
    LabelVimera { id: unitLabel }
}
