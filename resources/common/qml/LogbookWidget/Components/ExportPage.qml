import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// The choice of tables and formats to export. Its own children stand below the formats.
LogbookPage {
    id: page

    // Pairs of a table's name and its label.
    property var tables: []
    property alias extras: formatColumn.data

    signal exportRequested(string medium, var names, bool asDatabase, bool asText)

    function processExport() {
        mediaDialog.media = LogbookModel.getExportMedia();
        mediaDialog.open();
    }

    function _chosenTables() {
        return tables.filter((_, i) => tableBoxes.itemAt(i).checked).map(table => table[0]);
    }

    component Choice: CheckBoxVimera {
        checked: true
        font.pixelSize: 14 * sf
    }

    Flow {
        anchors { fill: parent; margins: 20 * sf }
        spacing: 80 * sf
        enabled: !mediaDialog.visible

        Column {
            spacing: 16 * sf

            LabelVimera { text: qsTr("Tables for export:"); font.pixelSize: 16 * sf }

            Repeater {
                id: tableBoxes
                model: page.tables

                Choice { objectName: "export_" + modelData[0]; text: modelData[1] }
            }
        }

        Column {
            id: formatColumn
            topPadding: 36 * sf
            spacing: 16 * sf

            Choice { id: database; objectName: "exportDatabase"; text: qsTr("DB export") }
            Choice { id: textFile; objectName: "exportText"; text: qsTr("Text file export") }
        }
    }

    MediaDialog {
        id: mediaDialog
        objectName: "exportDialog"
        onApply: {
            page.exportRequested(chosenPath, page._chosenTables(), database.checked, textFile.checked);
            close();
        }
        onCancel: close()
    }
}
