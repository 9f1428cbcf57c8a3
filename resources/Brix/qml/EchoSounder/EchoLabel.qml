import QtQuick 2.15

// A caption on the bars of the echogram.
Text {
    color: styles.echosounderWidget.colorLabel
    opacity: enabled ? 1 : 0.5
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 20 * sf
}
