import QtQuick 2.15
import "qrc:/common/qml/Components"

// The newest timed message, with its age and a button that closes it.
Item {
    id: widget

    function ageText(seconds) {
        const parts = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60];
        const first = seconds >= 3600 ? 0 : seconds >= 60 ? 1 : 2;
        return "+ " + parts.slice(first).map(part => String(part).padStart(2, "0")).join(":");
    }

    width: 300 * sf
    height: visible ? label.height + closeButton.height + 15 * sf : 0
    visible: label.text !== ""

    Connections {
        target: MessagesModel

        function onShowMessage(message) {
            label.text = message;
            age.text = "";
        }

        function onMessageTimeChanged(sec) { age.text = widget.ageText(sec); }
    }

    MessageBackground {}

    MessageText {
        id: label
        objectName: "messageText"
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 5 * sf }
        height: Math.max(30 * sf, implicitHeight + 5 * sf)
        text: MessagesModel.currentMessage()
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
        anchors { right: label.right; bottom: parent.bottom; bottomMargin: 5 * sf }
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
