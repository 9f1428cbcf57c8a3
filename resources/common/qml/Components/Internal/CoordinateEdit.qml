import QtQuick 2.15
import "Coordinates.js" as Coordinates

// The common ground of LatitudeEdit and LongitudeEdit: a masked field, its sign and the hemisphere letter.
FieldBackground {
    id: control

    property int curFormatIndex: 0
    property int prevFormatIndex: 0
    property alias readOnly: field.readOnly

    property bool _isLongitude: false
    property string _text: ""
    property bool _completed: false
    readonly property var _axis: _isLongitude ? Coordinates.longitude : Coordinates.latitude

    signal editingFinish()

    function finish() {
        const edited = field.displayText + sign.text + hemisphere.text;
        if (readOnly || edited === _text)
            return;
        textWriter.write(edited);
        editingFinish();
    }

    function _parse(format) {
        return Coordinates.parse(_axis, format, _text);
    }

    function _write(format, degrees) {
        return Coordinates.write(_axis, format, Number(degrees));
    }

    function _show() {
        if (!_completed || _text === "")
            return;
        field.text = Coordinates.digitsOf(_text, prevFormatIndex);
        hemisphere.text = _text.endsWith(_axis.negative) ? _axis.negative : _axis.positive;
    }

    function _adoptFormat() {
        if (!_completed || !Coordinates.formats[curFormatIndex])
            return;
        if (curFormatIndex !== prevFormatIndex) {
            const degrees = _parse(prevFormatIndex);
            prevFormatIndex = curFormatIndex;
            textWriter.write(_write(curFormatIndex, degrees));
        }
        _show();
    }

    implicitWidth: 110 * sf
    implicitHeight: 24 * sf
    opacity: enabled ? 1 : 0.5
    hovered: hover.hovered && !readOnly

    on_TextChanged: _show()
    onCurFormatIndexChanged: _adoptFormat()

    Component.onCompleted: {
        _completed = true;
        _adoptFormat();
    }

    HoverHandler { id: hover }
    PropertyWriter { id: textWriter; target: control; property: "_text" }

    TextInput {
        id: field
        objectName: "coordinateField"
        anchors.left: parent.left
        anchors.right: sign.left
        height: parent.height
        clip: true
        selectByMouse: true
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font: hemisphere.font
        color: styles.controls.colorText
        selectionColor: styles.controls.colorBackgroundHighlighted
        selectedTextColor: styles.controls.colorTextHighlighted
        inputMask: Coordinates.mask(control._axis, control.prevFormatIndex)
        validator: RegularExpressionValidator {
            regularExpression: Coordinates.pattern(control._axis, control.prevFormatIndex)
        }

        onAccepted: focus = false
        onActiveFocusChanged: {
            if (!activeFocus)
                control.finish();
        }

        Keys.onEscapePressed: focus = false

        FieldFocus { field: field }
    }

    BoldText {
        id: sign
        anchors.right: hemisphere.left
        height: parent.height
        text: Coordinates.formats[control.prevFormatIndex].sign
        color: styles.controls.colorText
    }

    BoldText {
        id: hemisphere
        objectName: "coordinateHemisphere"
        anchors.right: parent.right
        anchors.rightMargin: 5
        width: 13 * sf
        height: parent.height
        text: control._axis.positive
        color: styles.controls.colorText

        MouseArea {
            anchors.fill: parent
            anchors.rightMargin: -5
            enabled: !control.readOnly
            onClicked: {
                forceActiveFocus();
                const axis = control._axis;
                hemisphere.text = hemisphere.text === axis.positive ? axis.negative : axis.positive;
                control.finish();
            }
        }
    }
}
