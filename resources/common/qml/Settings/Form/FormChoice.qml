import QtQuick 2.15
import "qrc:/common/qml/Components"

// One of `options`. What is stored is its index, or its entry of `values`.
FormRow {
    id: row

    property var options: []
    property var values: options.map((option, index) => index)
    property alias boxName: box.objectName
    readonly property int index: values.indexOf(stored)

    signal chosen()

    onIndexChanged: box.currentIndex = index
    Component.onCompleted: box.currentIndex = index

    ComboBoxVimera {
        id: box
        objectName: "choice"
        width: row.controlWidth
        model: row.options
        onActivated: {
            row.save(row.values[index]);
            row.chosen();
        }
    }
}
