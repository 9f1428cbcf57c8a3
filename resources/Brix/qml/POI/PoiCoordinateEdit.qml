import QtQuick 2.15
import "qrc:/common/qml/Components"

// Edits a coordinate such as 12°34.567'N: the digits in a field, the hemisphere by a tap.
Row {
    id: editor

    property string value: ""
    property string hemispheres: "NS"
    property alias inputMask: field.inputMask
    readonly property alias editing: field.activeFocus

    readonly property string _digits: value.slice(0, -2)
    readonly property string _hemisphere: value.endsWith(hemispheres[1]) ? hemispheres[1] : hemispheres[0]

    signal edited(string text)

    // The field then shows what was stored, which is the old value when the new one was refused.
    function _commit(hemisphere) {
        const text = field.displayText + "'" + hemisphere;
        if (text !== value)
            edited(text);
        field.text = Qt.binding(() => _digits);
    }

    spacing: 4 * sf

    TextEditVimera {
        id: field
        objectName: "digits"
        width: 104 * sf
        font.pixelSize: 14 * sf
        text: editor._digits
        onEditingFinished: focus = false
        onActiveFocusChanged: if (!activeFocus) editor._commit(editor._hemisphere)
        Keys.onEscapePressed: focus = false
    }

    ButtonVimera {
        objectName: "hemisphere"
        width: 32 * sf
        text: "'" + editor._hemisphere
        font.pixelSize: 14 * sf
        onClicked: editor._commit(editor.hemispheres.replace(editor._hemisphere, ""))
    }
}
