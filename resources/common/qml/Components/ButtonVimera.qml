import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

Button {
    id: control

    implicitHeight: 24 * sf
    implicitWidth: Math.max(70 * sf, implicitContentWidth + 20 * sf)
    padding: 0
    horizontalPadding: 4 * sf
    hoverEnabled: true
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 12 * sf
    scale: pressed ? 0.9 : 1

    Behavior on scale { PressAnimation {} }

    contentItem: BoldText {
        text: control.text
        font: control.font
        elide: Text.ElideRight
        color: !control.enabled ? styles.controls.colorButtonTextDisabled
             : control.hovered ? styles.controls.colorButtonTextPressed
             : styles.controls.colorButtonText
    }

    background: Rectangle {
        radius: 3 * sf
        color: !control.enabled ? styles.controls.colorButtonBackgroundDisabled
             : control.hovered ? styles.controls.colorButtonBackgroundPressed
             : styles.controls.colorButtonBackground
    }
}
