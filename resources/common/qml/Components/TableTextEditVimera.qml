import QtQuick 2.15
import "Internal"

// A text field in a table cell. It keeps the focus until its input is acceptable.
ValidatedField {
    function validate() {
        isValidate = acceptableInput;
        if (isValidate)
            focus = false;
    }

    implicitHeight: 20 * sf
    fillColor: "transparent"
    color: styleData.selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText

    onActiveFocusChanged: {
        if (!activeFocus)
            validate();
    }

    // Return is the field's own first, so that `accepted` is emitted before the focus goes.
    onAccepted: validate()
    Keys.onReturnPressed: {
        isValidate = acceptableInput;
        event.accepted = !isValidate;
    }
    Keys.onEscapePressed: validate()
}
