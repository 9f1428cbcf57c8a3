import QtQuick 2.15

Rectangle {
    property bool hovered: false
    property bool invalid: false

    radius: 3 * sf
    color: styles.controls.colorBackground
    border.width: invalid || hovered ? 1 : 0
    border.color: invalid ? "red" : styles.bottomWidget.colorTextControlBorder
}
