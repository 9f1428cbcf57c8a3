import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// One reading of a TargetPage: its label on the left, its value on the right.
Rectangle {
    id: field

    property alias label: caption.text
    property alias tooltipId: caption.tooltipId
    property alias value: reading.text
    property alias valueColor: reading.color
    property bool wide: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.columnSpan: wide && parent ? parent.columns : 1
    implicitHeight: Math.max(Math.round(24 * sf), wide ? reading.contentHeight + 4 * sf : 0)
    radius: 2 * sf
    color: styles.sideWidget.colorGroupBackground

    LabelVimera {
        id: caption
        x: 5 * sf
        height: parent.height
        font.pixelSize: 12 * sf
        color: styles.sideWidget.colorTextGray
    }

    Text {
        id: reading
        anchors { left: caption.right; right: parent.right; leftMargin: 4 * sf; rightMargin: 5 * sf }
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        wrapMode: field.wide ? Text.Wrap : Text.NoWrap
        fontSizeMode: field.wide ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 7
        font { family: fontBold.name; bold: true; pixelSize: (field.wide ? 13 : 15) * sf }
        color: styles.sideWidget.colorTextWhite
    }
}
