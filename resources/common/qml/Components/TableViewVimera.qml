import QtQuick 2.15
import "Internal"

// A table whose rows can be selected together by touch alone: a double click starts a multiple selection,
// which lasts until the page resets `multiselection`.
StyledTable {
    id: control

    property bool multiselection: false
    property int __lastSelectionRow: -1
    // The row and the modifiers of the last click.
    property var __mouse1: null

    readonly property Timer _singleClick: Timer {
        interval: 200
        onTriggered: control._select(control.__mouse1.row, control.__mouse1.modifiers)
    }

    function _rowClicked(row, modifiers) {
        __mouse1 = { row: row, modifiers: modifiers };
        if (_singleClick.running) {
            _singleClick.stop();
            _selectFromAnchor(row);
        } else {
            _singleClick.start();
        }
    }

    function _select(row, modifiers) {
        if (row >= rowCount)
            return;
        const isSelected = selection.contains(row);
        if (modifiers === Qt.ShiftModifier && (multiselection || !isSelected)) {
            _selectFromAnchor(row);
        } else if (isSelected) {
            selection.deselect(row);
        } else {
            if (modifiers === Qt.ControlModifier)
                multiselection = true;
            if (!multiselection)
                selection.clear();
            selection.select(row);
            __lastSelectionRow = row;
        }
    }

    function _selectFromAnchor(row) {
        const anchor = __lastSelectionRow >= 0 && __lastSelectionRow < rowCount ? __lastSelectionRow : row;
        multiselection = true;
        selection.select(Math.min(anchor, row), Math.max(anchor, row));
        __lastSelectionRow = row;
    }

    backgroundVisible: true
    flickableItem.boundsBehavior: Flickable.StopAtBounds
    flickableItem.flickableDirection: Flickable.HorizontalAndVerticalFlick

    rowDelegate: TableRowDelegate {
        MouseArea {
            anchors.fill: parent
            onClicked: {
                forceActiveFocus();
                if (styleData.row !== undefined)
                    control._rowClicked(styleData.row, mouse.modifiers);
            }
        }
    }

    Keys.onPressed: {
        if (event.matches(StandardKey.SelectAll)) {
            multiselection = true;
            selection.selectAll();
            event.accepted = true;
        }
    }
}
