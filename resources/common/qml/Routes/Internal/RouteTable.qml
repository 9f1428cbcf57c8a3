import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"

// The table of a route page. Its headings may have a second line for the unit.
QRVTableView {
    id: table

    function selectedRows() {
        const rows = [];
        selection.forEach(row => rows.push(row));
        return rows;
    }

    function selectOnly(row) {
        selection.clear();
        currentRow = row;
        if (row >= 0)
            selection.select(row);
    }

    // For a field of that row which gets the focus.
    function include(row) {
        if (selectionMode === SelectionMode.MultiSelection)
            selection.select(row);
        else if (!selection.contains(row))
            selectOnly(row);
    }

    anchors.fill: parent
    headerDelegate: HeaderCell { columnCount: table.columnCount; titleSize: 12 * sf; titleIndent: 4 * sf }
    onRowCountChanged: if (currentRow >= rowCount) selectOnly(-1)
}
