import QtQuick 2.15
import QtQuick.Layouts 1.15

// The most dangerous alert as a block of a side panel.
MostDangerousAlert {
    id: root

    implicitWidth: 250 * sf
    implicitHeight: grid.implicitHeight + 10 * sf
    color: styles.alertMostDangerousWidget.colorBackground

    GridLayout {
        id: grid
        anchors { fill: parent; margins: 5 * sf }
        columns: 2

        RowLayout {
            Image {
                Layout.preferredWidth: 24 * sf
                Layout.preferredHeight: 24 * sf
                mipmap: true
                source: root.iconSource
            }
            Text {
                text: root.ageText
                color: styles.alertMostDangerousWidget.colorText
                font { family: fontSemiBold.name; weight: Font.Medium; pixelSize: 12 * sf }
            }
        }
        AlertCounts {
            Layout.alignment: Qt.AlignRight
            alert: root
        }
        Text {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.alertMessage
            color: styles.alertMostDangerousWidget.colorText
            font { family: fontBold.name; bold: true; pixelSize: 13 * sf }
        }
    }
}
