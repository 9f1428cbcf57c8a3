import QtQuick 2.15
import "qrc:/common/qml/Components"

// Shows `shown`, and reports what the operator made of it when the edit ends.
TextEditVimera {
    property string shown: ""
    property bool _edited: false

    signal entered(string entry)
    signal focused()

    // `displayText` keeps the zeros that an input mask takes for blanks.
    function _finish() {
        if (_edited)
            entered(displayText);
        _edited = false;
        text = shown;
    }

    onShownChanged: text = shown
    onTextEdited: _edited = true
    onActiveFocusChanged: activeFocus ? focused() : _finish()
    onAccepted: focus = false
    Keys.onEscapePressed: focus = false
    Component.onCompleted: text = shown
}
