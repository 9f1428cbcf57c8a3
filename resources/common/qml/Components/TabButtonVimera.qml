import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

TabButton {
    id: control

    property bool isCurrentTab: false

    implicitHeight: 25 * sf
    padding: 0
    horizontalPadding: 10 * sf
    hoverEnabled: true
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 16 * sf

    contentItem: BoldText {
        text: control.text
        font: control.font
        elide: Text.ElideRight
        opacity: control.enabled ? 1 : 0.3
        color: control.isCurrentTab ? styles.bottomWidget.colorButtonTextPressed : styles.bottomWidget.colorButtonText
    }

    background: Rectangle {
        opacity: control.enabled ? 1 : 0.5
        color: control.isCurrentTab ? styles.bottomWidget.colorButtonBackgroundPressed
                                    : styles.bottomWidget.colorButtonBackground
        border.width: control.hovered ? 1 : 0
        border.color: styles.bottomWidget.colorButtonBorder
    }
}
