import QtQuick 2.15

// Restores the column widths of a table or tree, and saves each change, under the view's object name.
QtObject {
    property Item view: null

    readonly property int _narrowestRestored: 10

    function _columns() {
        return Array.from({ length: view.columnCount }, (_, i) => view.getColumn(i));
    }

    function _save() {
        TableViewManager.setColumnsWidth(view.objectName, _columns().map(column => column.width));
    }

    // To be called once, when the view has all its columns.
    function restore() {
        const columns = _columns();
        const widths = TableViewManager.getColumnsWidth(view.objectName);
        columns.forEach((column, i) => {
            if (widths.length === columns.length && widths[i] >= _narrowestRestored)
                column.width = widths[i];
        });
        columns.forEach(column => column.widthChanged.connect(_save));
    }
}
