import QtQuick 2.15

// The text of a spin box or slider. Enter, Return and Escape all leave it; leaving it emits `finished`.
TextInput {
    id: input

    property int decimals: 0
    property double from: 0
    property double to: 0

    readonly property DoubleValidator rangeValidator: DoubleValidator {
        locale: "us-Us"
        notation: DoubleValidator.StandardNotation
        decimals: input.decimals
        bottom: Math.min(input.from, input.to)
        top: Math.max(input.from, input.to)
    }

    signal finished()

    validator: rangeValidator
    clip: true
    selectByMouse: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.family: fontSemiBold.name
    font.bold: true
    font.pixelSize: 12 * sf
    color: styles.controls.colorText
    selectionColor: styles.palette === 0 ? "#21be2b" : styles.controls.colorBackgroundHighlighted
    selectedTextColor: styles.palette === 0 ? "#ffffff" : styles.controls.colorTextHighlighted

    onActiveFocusChanged: {
        if (!activeFocus)
            finished();
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return || event.key === Qt.Key_Escape) {
            focus = false;
            event.accepted = true;
        } else if (event.key === Qt.Key_Comma) {
            event.accepted = true;
        } else if (event.key === Qt.Key_0 && text === "00") {
            remove(0, 1);
        }
    }

    FieldFocus { field: input }
}
