import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    text: styleData.value === undefined || styleData.value === null ? "" : String(styleData.value)
    textFormat: Text.PlainText
    elide: Text.ElideRight
    leftPadding: styleData.column === 0 ? 3 : 0
    verticalAlignment: Text.AlignVCenter
    font.family: fontSemiBold.name
    font.weight: Font.Medium
    font.pixelSize: 14 * sf
    color: styleData.selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
}
