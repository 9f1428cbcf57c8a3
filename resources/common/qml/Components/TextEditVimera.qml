import QtQuick 2.15
import "Internal"

ValidatedField {
    property bool keyboardVisible: activeFocus && !readOnly

    function validate() {
        isValidate = acceptableInput;
    }

    implicitHeight: 24 * sf
    font.bold: true
    color: styles.controls.colorText
    keyboardRequest.active: keyboardVisible

    onActiveFocusChanged: {
        if (!activeFocus && !readOnly)
            validate();
    }

    // The key goes on, so that the field is accepted and a dialog around it is applied.
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Escape)
            validate();
    }
}
