import QtQuick 2.15
import QtQuick.Controls 2.15

// The common ground of the one-line text fields: the look, the keyboard request and the red frame.
TextField {
    id: control

    property bool isValidate: true
    property color fillColor: styles.controls.colorBackground
    readonly property alias keyboardRequest: fieldFocus

    implicitWidth: 100 * sf
    leftPadding: 5
    rightPadding: 5
    topPadding: 2
    bottomPadding: 0
    clip: true
    hoverEnabled: true
    selectByMouse: true
    opacity: enabled ? 1 : 0.5
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    font.family: fontSemiBold.name
    font.pixelSize: 12 * sf
    selectionColor: styles.controls.colorBackgroundHighlighted
    selectedTextColor: styles.controls.colorTextHighlighted
    placeholderTextColor: styles.tones.inkDim

    background: FieldBackground {
        color: control.fillColor
        hovered: control.hovered
        invalid: !control.isValidate
    }

    onTextChanged: isValidate = true

    FieldFocus { id: fieldFocus; field: control }
}
