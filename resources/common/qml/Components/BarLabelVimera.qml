import QtQuick 2.15
import "Internal"

BoldText {
    font.pixelSize: 16 * sf
    horizontalAlignment: Text.AlignLeft
    color: styles.bottomWidget.colorBarButtonUnhovered
}
