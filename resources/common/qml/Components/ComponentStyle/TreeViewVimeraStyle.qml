import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import ".."
import "../Internal"

TreeViewStyle {
    readonly property FirstRowKeeper _firstRowKeeper: FirstRowKeeper { list: control.flickableItem }

    scrollToClickedPosition: true
    transientScrollBars: false
    backgroundColor: styles.bottomWidget.colorBackground
    alternateBackgroundColor: backgroundColor
    textColor: styles.tableWidget.colorText
    highlightedTextColor: styles.tableWidget.colorTextHighlighted
    indentation: 20 * sf

    frame: Rectangle { color: styles.bottomWidget.colorBackground }
    rowDelegate: TableRowDelegate {}
    itemDelegate: TableColumnDelegateVimera {}
    scrollBarBackground: ScrollTrack {}
    corner: ScrollTrack {}
    incrementControl: Item {}
    decrementControl: Item {}
    handle: ScrollHandle { list: control.flickableItem }

    headerDelegate: HeaderCell {
        columnCount: control.columnCount
        titleIndent: 3 * sf
        dividerWidth: 1
    }

    // The arrow is small; the item around it is what a finger has to hit.
    branchDelegate: Item {
        width: 20 * sf
        height: 24 * sf
        visible: styleData.column === 0 && styleData.hasChildren

        ImageColored {
            anchors.centerIn: parent
            width: 14 * sf
            height: 14 * sf
            source: "qrc:/common/images/Components/" + styles.paletteString
                    + (styleData.isExpanded ? "/Open_tree" : "/Close_tree") + (styleData.selected ? "_blue.png" : ".png")
            color: styleData.selected ? styles.tableWidget.colorImageHighlighted : styles.tableWidget.colorImage
        }
    }
}
