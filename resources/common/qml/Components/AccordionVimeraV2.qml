import QtQuick 2.15
import QtQuick.Controls 2.15

// Stacks its AccordionPage children in a scrolling column.
Item {
    id: control

    Component.onCompleted: {
        for (const page of Array.from(children).filter(child => child instanceof AccordionPage))
            page.parent = column;
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ThemedScrollBar {}

        Column {
            id: column
            width: control.width
            spacing: 1
        }
    }
}
