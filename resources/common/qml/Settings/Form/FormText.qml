import QtQuick 2.15
import "qrc:/common/qml/Components"

// A line of text, saved when the field is left. One that does not match `pattern` gets a red frame and is not saved.
FormRow {
    id: row

    property var pattern: /.*/
    property alias hint: field.placeholderText

    TextEditVimera {
        id: field
        objectName: "field"
        width: row.controlWidth
        text: row.stored || ""
        validator: RegExpValidator { regExp: row.pattern }
        onEditingFinished: {
            if (text !== row.stored)
                row.save(text);
        }
    }
}
