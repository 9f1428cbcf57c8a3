import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// One entry of a list in which the current one is marked.
AbstractButton {
    id: option

    property bool current: false

    width: parent ? parent.width : 0
    height: 38 * sf
    hoverEnabled: true

    background: Rectangle {
        radius: 5 * sf
        color: option.current ? styles.controls.colorBackgroundHighlighted
             : option.hovered ? styles.bottomWidget.colorBarBackground : "transparent"
    }

    contentItem: LabelVimera {
        leftPadding: 12 * sf
        text: option.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font { pixelSize: 14 * sf; bold: option.current }
        color: option.current ? styles.controls.colorTextHighlighted : styles.bottomWidget.colorText
    }
}
