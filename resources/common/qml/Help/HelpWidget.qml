import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// The operator's guide: its chapters on the left, the chosen one on the right.
Rectangle {
    color: styles.bottomWidget.colorBackground

    TitleBar {
        id: bar

        BarLabelVimera { text: qsTr("Operator's guide") }
    }

    ListView {
        id: chapters
        anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; margins: 16 * sf }
        width: 210 * sf
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: DocsModel
        onCurrentIndexChanged: reader.contentY = 0

        delegate: FormOption {
            readonly property string markdown: textRole

            width: chapters.width
            text: titleRole
            current: ListView.isCurrentItem
            onClicked: chapters.currentIndex = index
        }
    }

    ScrollingPage {
        id: reader
        anchors { top: bar.bottom; bottom: parent.bottom; left: chapters.right; right: parent.right }
        padding: 20 * sf

        LabelVimera {
            objectName: "helpText"
            width: Math.min(reader.availableWidth, 780 * sf)
            height: implicitHeight
            textFormat: Text.MarkdownText
            wrapMode: Text.WordWrap
            lineHeight: 1.25
            font { pixelSize: 15 * sf; bold: false }
            text: chapters.currentItem ? "## " + chapters.currentItem.text + "\n\n" + chapters.currentItem.markdown : ""
        }
    }
}
