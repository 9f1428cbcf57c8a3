import QtQuick 2.15
import ".."

// What every text field does about its focus: it asks for the on-screen keyboard while it is being edited
// and lets go of the focus when it is hidden.
KeyboardRequest {
    id: request

    property Item field: null

    readonly property Connections fieldEvents: Connections {
        target: request.field
        function onActiveFocusChanged() {
            request.field.focus = request.field.activeFocus;
        }
        function onVisibleChanged() {
            if (!request.field.visible)
                request.field.focus = false;
        }
    }

    active: field !== null && field.activeFocus && !field.readOnly
}
