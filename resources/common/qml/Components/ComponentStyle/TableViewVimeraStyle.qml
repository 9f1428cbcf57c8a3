import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import ".."
import "../Internal"

TableViewStyle {
    readonly property FirstRowKeeper _firstRowKeeper: FirstRowKeeper { list: control.flickableItem }

    scrollToClickedPosition: true
    transientScrollBars: false
    backgroundColor: styles.bottomWidget.colorBackground
    alternateBackgroundColor: backgroundColor
    textColor: styles.tableWidget.colorText
    highlightedTextColor: styles.tableWidget.colorTextHighlighted

    frame: Rectangle { color: styles.bottomWidget.colorBackground }
    headerDelegate: HeaderCell { columnCount: control.columnCount }
    rowDelegate: TableRowDelegate {}
    itemDelegate: TableColumnDelegateVimera {}
    scrollBarBackground: ScrollTrack {}
    corner: ScrollTrack {}
    incrementControl: ScrollTrack {}
    decrementControl: ScrollTrack {}
    handle: ScrollHandle { list: control.flickableItem }
}
