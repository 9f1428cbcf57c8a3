import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Asks before an action is carried out.
SimpleDialog {
    property var _action: null

    function ask(question, verb, action) {
        title = question;
        applyText = verb;
        _action = action;
        open();
    }

    onApply: {
        const action = _action;
        _action = null; // the dialog takes a moment to go
        close();
        if (action)
            action();
    }
    onCancel: close()
}
