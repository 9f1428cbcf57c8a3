import QtQuick 2.15
import "Internal"

// A table that remembers its column widths, per operator, under its `objectName`.
StyledTable {
    id: control

    readonly property ColumnWidthKeeper _widthKeeper: ColumnWidthKeeper { view: control }

    // A table takes up its declared columns in its own completion handler, which may run after this one.
    Component.onCompleted: Qt.callLater(_widthKeeper.restore)
}
