import QtQuick 2.15

// The "-" or "+" of a spin box.
Rectangle {
    id: button

    property alias text: glyph.text
    property alias font: glyph.font
    property bool outlined: false

    signal clicked(int modifiers)

    y: 1
    // A narrow box leaves its number the greater share.
    width: Math.min(height, parent.width / 4)
    height: parent.height - 2
    radius: 3 * sf
    color: mouseArea.pressed ? (outlined ? styles.controls.colorBackgroundHighlighted
                                         : styles.controls.colorBtnBackgroundPressed)
         : mouseArea.containsMouse && !outlined ? styles.controls.colorBtnBackgroundHovered
         : styles.controls.colorBackground
    border.width: outlined && mouseArea.containsMouse ? 1 : 0
    border.color: styles.controls.colorBorder

    BoldText {
        id: glyph
        anchors.fill: parent
        font.pixelSize: 16 * sf
        opacity: button.enabled ? 1 : 0.3
        color: !mouseArea.pressed ? styles.controls.colorAdditionalComponent
             : button.outlined ? styles.controls.colorAdditionalComponentHighlighted
             : styles.controls.colorTextHighlighted
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked(mouse.modifiers)
    }
}
