import QtQuick 2.15

// A spin box with its unit beside it. `show` fills it without a signal; `edited` is the operator's change.
Row {
    id: control

    property alias unit: unitLabel.text
    property alias from: box.from
    property alias to: box.to
    property alias decimals: box.decimals
    property alias step: box.step
    property alias controlStep: box.controlStep
    property alias wheelEnabled: box.wheelEnabled
    property alias boxName: box.objectName
    property bool wraps: false // for a course, which goes round
    // What it displays, whether or not that was ever committed.
    readonly property real number: parseFloat(box.displayValue) || 0

    signal edited()

    function show(value) {
        if (!isNaN(value))
            box.displayValue = box.textFromValue(value)
    }

    spacing: 6 * sf

    SpinBoxVimera {
        id: box
        width: 110 * sf
        opacity: enabled ? 1 : 0.6 // A disabled box may still show a live value.
        _looping: control.wraps
        onValueChanged: control.edited()
    }

    LabelVimera {
        id: unitLabel
        height: box.height
    }
}
