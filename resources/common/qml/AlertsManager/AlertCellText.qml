import QtQuick 2.15

// A text in a row of the alerts log.
Text {
    leftPadding: 8 * sf
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    textFormat: Text.PlainText
    color: styles.tableWidget.colorText
    font { family: fontSemiBold.name; weight: Font.Medium; pixelSize: 14 * sf }
}
