import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// Opens the print preview, in an edition that has a print controller.
BarIcon {
    signal prepare(var printer)

    objectName: "routesPrint"
    text: qsTr("Print")
    source: "qrc:/icons/printer.svg"
    enabled: typeof PrintController !== "undefined"
    onClicked: {
        PrintController.prevMode = RoutesListModel.widgetMode;
        prepare(PrintController);
        RoutesListModel.setWidgetMode(Mode.printPreview);
    }
}
