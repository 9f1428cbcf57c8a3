import QtQuick 2.15

// A line of a list. It comes from removable media, so it is never taken for markup.
Text {
    property bool selected: false

    leftPadding: 12 * sf
    rightPadding: 16 * sf
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    font.family: fontSemiBold.name
    font.weight: Font.Medium
    font.pixelSize: 14 * sf
    color: selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
}
