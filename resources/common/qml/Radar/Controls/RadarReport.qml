import QtQuick 2.15
import "qrc:/common/qml/Components"

// A diagnostic text: what `read` gives each time that a report arrives under `key`.
Column {
    id: report

    property int key: 0
    property var read: () => radar.get(key)
    property alias title: heading.text
    property alias text: body.text
    property alias textFormat: body.textFormat

    width: 335 * sf
    topPadding: 6 * sf

    Connections {
        target: radar

        function onReported(key) { if (key === report.key) body.text = report.read(); }
    }

    LabelVimera {
        id: heading
        height: implicitHeight
        color: styles.bottomWidget.colorControlTextHighlited
    }

    LabelVimera {
        id: body
        width: parent.width
        height: implicitHeight
        text: qsTr("N/D")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font { family: fontSemiBold.name; bold: false }
    }
}
