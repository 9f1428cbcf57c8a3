import QtQuick 2.15
import QtQuick.Controls 2.15

// Folding sections from a `model` of objects with a `title` and a `component`.
Flickable {
    id: control

    property alias model: sections.model

    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ThemedScrollBar {}

    Column {
        id: column
        width: control.width
        spacing: 1

        Repeater {
            id: sections

            AccordionPage {
                id: section
                title: modelData.title
                pageMargins: 10
                delegate: Loader {
                    width: section.width - 2 * section.pageMargins
                    sourceComponent: modelData.component
                }
            }
        }
    }
}
