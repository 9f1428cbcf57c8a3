import QtQuick 2.15

// Restores the column widths of a table or tree, and saves each change, under the view's object name.
QtObject {
    property Item view: null

    readonly property int _narrowestRestored: 10
    property var _saved: []

    function _columns() {
        return Array.from({ length: view.columnCount }, (_, i) => view.getColumn(i));
    }

    // A column that still has its `automaticWidth` is saved as 0, so that it goes on following the view's width.
    function _widths() {
        return _columns().map(column => column.width === column.automaticWidth ? 0 : column.width);
    }

    function _save() {
        const widths = _widths();
        if (widths.every((width, i) => width === _saved[i]))
            return;
        _saved = widths;
        TableViewManager.setColumnsWidth(view.objectName, widths);
    }

    // To be called once, when the view has all its columns.
    function restore() {
        const columns = _columns();
        const widths = TableViewManager.getColumnsWidth(view.objectName);
        columns.forEach((column, i) => {
            if (widths.length === columns.length && widths[i] >= _narrowestRestored)
                column.width = widths[i];
        });
        _saved = _widths();
        columns.forEach(column => column.widthChanged.connect(_save));
    }
}
