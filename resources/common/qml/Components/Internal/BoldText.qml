import QtQuick 2.15

Text {
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 12 * sf
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
