import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "Internal"
import "Internal/Numbers.js" as Numbers

// A number with "-" and "+". `displayValue` is what it shows; `value` changes only when a number is committed.
Rectangle {
    id: control

    property int decimals: 1
    property double from: 0
    property double to: 1
    property double step: 1
    property double controlStep: 0.1
    property double value: -10000000
    property bool editable: true
    property bool wheelEnabled: true
    property var validator: input.rangeValidator
    property alias displayValue: input.text
    property alias inputFocus: input.focus

    // `value` until the first commit.
    readonly property double _uncommitted: -10000000
    property bool _looping: false
    // The range and the decimals of a declaration are all in place only once it is complete.
    property bool _completed: false
    // The page has put another number on display since the last commit.
    property bool _overridden: false
    readonly property bool _steppable: editable || _looping

    function setValue(newValue) {
        const committed = _intoRange(Numbers.round(newValue, decimals));
        const repeatsOldValue = _overridden && committed === value;
        textWriter.write(textFromValue(committed));
        _overridden = false;
        if (repeatsOldValue)
            valueChanged();
        else
            value = committed;
    }

    function textFromValue(number) {
        return Numbers.clamp(Numbers.round(number, decimals), from, to).toFixed(decimals);
    }

    function _intoRange(number) {
        if (!_looping)
            return Numbers.clamp(number, from, to);
        const turn = to + 0.1;
        return Numbers.round(number > to ? number - turn : number < from ? number + turn : number, decimals);
    }

    function _stepBy(direction, fine) {
        setValue((parseFloat(input.text) || 0) + direction * (fine ? controlStep : step));
    }

    function _canStepTowards(limit) {
        return !Numbers.isUnfinished(input.text)
            && (_looping || Numbers.round(input.text, decimals) !== Numbers.round(limit, decimals));
    }

    implicitWidth: 70 * sf
    implicitHeight: 24 * sf
    radius: 3 * sf
    opacity: enabled ? 1 : 0.3
    color: styles.controls.colorBackground
    border.width: hover.hovered ? 1 : 0
    border.color: styles.controls.colorBorder

    onValueChanged: {
        if (_completed && parseFloat(input.text) !== value)
            textWriter.write(textFromValue(value));
    }

    Component.onCompleted: {
        _completed = true;
        textWriter.write(textFromValue(value !== _uncommitted ? value : input.text));
    }

    // A page that is being taken down leaves the window before it goes, and a late tip would have nowhere to open.
    ToolTip.visible: hover.hovered && decimals !== 0 && _steppable && Window.window !== null
    ToolTip.text: qsTr("Press right mouse button or Ctrl to input decimal part")
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval

    HoverHandler { id: hover }
    PropertyWriter { id: textWriter; target: input; property: "text" }

    MouseArea {
        anchors.fill: parent
        enabled: control._steppable
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: input.forceActiveFocus()
        onWheel: {
            wheel.accepted = control.wheelEnabled && wheel.angleDelta.y !== 0;
            if (wheel.accepted) {
                control._stepBy(Math.sign(wheel.angleDelta.y),
                                (wheel.modifiers & Qt.ControlModifier) || (wheel.buttons & Qt.RightButton));
            }
        }
    }

    NumberInput {
        id: input
        objectName: "spinInput"
        anchors.fill: parent
        anchors.leftMargin: control._steppable ? minus.width : 0
        anchors.rightMargin: anchors.leftMargin
        readOnly: !control.editable
        activeFocusOnPress: control._steppable
        decimals: control.decimals
        from: control.from
        to: control.to
        validator: control.validator
        font.bold: !control._looping
        onFinished: control.setValue(text)
        onTextChanged: {
            if (!activeFocus && parseFloat(text) !== control.value)
                control._overridden = true;
        }
    }

    SpinButton {
        id: minus
        objectName: "spinMinus"
        x: 1
        text: "-"
        visible: control._steppable
        enabled: control._canStepTowards(control.from)
        outlined: control._looping
        onClicked: control._stepBy(-1, modifiers & Qt.ControlModifier)
    }

    SpinButton {
        objectName: "spinPlus"
        x: control.width - width - 1
        text: "+"
        visible: control._steppable
        enabled: control._canStepTowards(control.to)
        outlined: control._looping
        onClicked: control._stepBy(1, modifiers & Qt.ControlModifier)
    }
}
