import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

TextArea {
    id: control

    implicitWidth: 100 * sf
    implicitHeight: Math.max(20 * sf, contentHeight + topPadding + bottomPadding)
    padding: 3 * sf
    leftPadding: 5
    rightPadding: 5
    clip: true
    hoverEnabled: true
    selectByMouse: true
    wrapMode: Text.WordWrap
    opacity: enabled ? 1 : 0.3
    font.family: fontSemiBold.name
    font.bold: true
    font.pixelSize: 12 * sf
    color: styles.controls.colorText
    selectionColor: styles.controls.colorBackgroundHighlighted
    selectedTextColor: styles.controls.colorTextHighlighted
    placeholderTextColor: styles.tones.inkDim

    background: FieldBackground { hovered: control.hovered }

    Keys.onEscapePressed: focus = false

    FieldFocus { field: control }
}
