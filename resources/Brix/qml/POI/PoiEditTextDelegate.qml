import QtQuick 2.15
import "qrc:/common/qml/Components"

// The editor of a point's name.
TextEditVimera {
    property string name: ""

    signal edited(string name)

    text: name
    font.pixelSize: 14 * sf
    validator: RegExpValidator { regExp: /[0-9A-Za-zА-Яа-яёЁ ]{0,40}/ }

    onEditingFinished: {
        if (text !== name)
            edited(text);
        text = Qt.binding(() => name);
        focus = false;
    }
    Keys.onEscapePressed: focus = false
}
