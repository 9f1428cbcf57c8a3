import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// Chooses the waypoints and columns of a route document, in an edition that has a print controller.
RoutePage {
    id: page

    readonly property var printer: typeof PrintController === "undefined" ? null : PrintController

    function _apply() {
        for (let column = 0; column < columns.count; ++column)
            printer.setColumnInclude(column, columns.itemAt(column).checked);
        printer.setIsOnlyNamed(onlyNamed.checked);
        printer.prepareRouteToPrint();
    }

    title: qsTr("Document settings")

    content: ScrollingPage {
        anchors.fill: parent

        Column {
            spacing: 8 * sf

            LabelVimera { text: qsTr("Filter by waypoints"); font.pixelSize: 16 * sf }
            CheckBoxVimera {
                id: onlyNamed
                text: qsTr("Only named waypoints")
                checked: page.printer !== null && page.printer.getIsOnlyNamed()
            }
            LabelVimera { text: qsTr("Displaying by selected columns"); font.pixelSize: 16 * sf }
            Repeater {
                id: columns
                model: page.printer ? page.printer.getRouteColumnList() : []

                CheckBoxVimera { text: modelData; checked: page.printer.getColumnInclude(index) }
            }
        }
    }

    exits: [
        BackButton {
            objectName: "applyPrintSettings"
            text: qsTr("Apply")
            enabled: page.printer !== null
            mode: Mode.printPreview
            onLeaving: page._apply()
        },
        BackButton { mode: Mode.printPreview }
    ]
}
