import QtQuick 2.15
import "qrc:/common/qml/Components"

// The check boxes of a table's optional columns. Its own children follow them.
Rectangle {
    id: pane

    property QtObject logbook: null
    // Pairs of a column key and its label.
    property var choices: []
    default property alias extras: extraColumn.data

    signal chosen(string key, bool on)

    anchors.fill: parent
    color: styles.bottomWidget.colorBackground

    Row {
        anchors { fill: parent; margins: 20 * sf }
        spacing: 60 * sf

        Grid {
            flow: Grid.TopToBottom
            rows: Math.max(1, Math.floor(parent.height / (36 * sf)))
            rowSpacing: 16 * sf
            columnSpacing: 60 * sf

            Repeater {
                model: pane.choices

                CheckBoxVimera {
                    objectName: modelData[0]
                    text: modelData[1]
                    font.pixelSize: 14 * sf
                    ignoreClick: true
                    checked: pane.logbook.visibilityColumns[modelData[0]] === true
                    onClicked: pane.chosen(modelData[0], !checked)
                }
            }
        }

        Column {
            id: extraColumn
            spacing: 16 * sf
        }
    }
}
