import QtQuick 2.15
import "qrc:/common/qml/Components"

// The text of a message, which may quote a name from outside and so is never taken for markup.
LabelVimera {
    height: implicitHeight
    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    color: styles.controls.colorMessageText
    font { pixelSize: 16 * sf; weight: Font.Medium }
}
