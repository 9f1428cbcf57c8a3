import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// The newest timed message, with its age and a button that closes it.
Item {
    id: widget

    function ageText(seconds) {
        const parts = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60];
        const first = seconds >= 3600 ? 0 : seconds >= 60 ? 1 : 2;
        return "+ " + parts.slice(first).map(part => String(part).padStart(2, "0")).join(":");
    }

    /// The most it may take of the window; a longer text scrolls, and the close button stays in reach.
    property real maxHeight: Infinity

    width: 300 * sf
    height: visible ? textView.height + closeButton.height + 15 * sf : 0
    visible: label.text !== ""

    Connections {
        target: MessagesModel

        function onShowMessage(message) {
            label.text = message;
            age.text = "";
            // Each is read from its start, however far the one before was scrolled.
            textView.cancelFlick();
            textView.contentY = 0;
        }

        function onMessageTimeChanged(sec) { age.text = widget.ageText(sec); }
    }

    MessageBackground {}

    // As the standing messages do, a text longer than the room takes the wheel and never zooms the chart beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = textView.scrolls
    }

    Flickable {
        id: textView

        readonly property bool scrolls: contentHeight > height

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 5 * sf }
        anchors.rightMargin: scrolls ? scrollBar.width : 5 * sf
        // The text's own height while it fits, so that a text that fits never counts as one that scrolls.
        height: Math.min(label.height, widget.maxHeight - closeButton.height - 15 * sf)
        clip: true
        contentHeight: label.height
        boundsBehavior: Flickable.StopAtBounds
        // A line cut at the edge alone would not tell that there is more.
        ScrollBar.vertical: ThemedScrollBar {
            id: scrollBar
            // The flickable's own ratio can fall a hair short of one for a text that fits, which would show a bar.
            policy: textView.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            objectName: "messageScrollBar"
            parent: textView.parent
            anchors { top: textView.top; bottom: textView.bottom; left: textView.right }
        }

        MessageText {
            id: label
            objectName: "messageText"
            width: textView.width
            height: Math.max(30 * sf, implicitHeight + 5 * sf)
            text: MessagesModel.currentMessage()
        }
    }

    MessageText {
        id: age
        objectName: "messageAge"
        anchors { left: parent.left; bottom: parent.bottom; margins: 5 * sf }
        font { pixelSize: 14 * sf; weight: Font.Light }
    }

    SmartButtonVimera {
        id: closeButton
        objectName: "messageClose"
        anchors { right: parent.right; rightMargin: 5 * sf; bottom: parent.bottom; bottomMargin: 5 * sf }
        width: 40 * sf
        height: 27 * sf
        buttonIconSource: "qrc:/common/icons/close.svg"
        buttonColor: buttonHighlighted ? styles.bottomWidget.colorControlTextHighlited : styles.controls.colorMessageText
        textColor: buttonColor
        onClicked: {
            MessagesModel.removeNewestMessage();
            forceActiveFocus();
        }
    }
}
