import QtQuick 2.15

// An "HH:mm" field that always holds a whole, valid time. It shows `time` and reports what is typed.
Rectangle {
    id: field

    property string time: "00:00"
    readonly property bool editing: input.activeFocus

    signal typed(string text, bool inHours)

    function _replace(text, cursor, inHours) {
        typed(text, inHours);
        input.cursorPosition = cursor;
    }

    function _eraseBackwards() {
        const colon = 2;
        const at = input.cursorPosition - 1 === colon ? colon - 1 : input.cursorPosition - 1;
        if (at >= 0)
            _replace(time.slice(0, at) + "0" + time.slice(at + 1), at, at < colon);
    }

    width: 52 * sf
    height: 22 * sf
    radius: 0.1 * width

    TextInput {
        id: input
        anchors.fill: parent
        text: field.time
        inputMask: "00:00"
        validator: RegularExpressionValidator { regularExpression: /(?:[01]\d|2[0-3]):[0-5]\d/ }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: fontBold.name
        font.bold: true
        font.pixelSize: 14 * sf
        color: "black"

        onTextEdited: {
            if (acceptableInput)
                field.typed(text, cursorPosition <= 3);
        }

        Keys.onPressed: {
            event.accepted = true;
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Escape)
                focus = false;
            else if (event.key === Qt.Key_Backspace)
                field._eraseBackwards();
            else if (event.key === Qt.Key_2 && cursorPosition === 0)
                field._replace("20" + field.time.slice(2), 1, true); // "2" before the old "5" would be refused
            else
                event.accepted = false;
        }

        FieldFocus { field: input }
    }
}
