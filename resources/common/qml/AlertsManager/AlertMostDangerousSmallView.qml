import QtQuick 2.15
import QtQuick.Layouts 1.15

// The most dangerous alert as one row of a top bar.
MostDangerousAlert {
    id: root

    implicitWidth: 300 * sf
    implicitHeight: 40 * sf
    color: styles.alertMostDangerousWidget.colorTopAlertBackground

    RowLayout {
        anchors { fill: parent; leftMargin: 5 * sf; rightMargin: 5 * sf }

        Image {
            Layout.preferredWidth: root.height / 2
            Layout.preferredHeight: root.height / 2
            mipmap: true
            source: root.iconSource
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.alertMessage
            color: styles.alertMostDangerousWidget.colorText
            font { family: fontBold.name; bold: true; pixelSize: 12 * sf }
        }
        AlertCounts { alert: root }
    }
}
