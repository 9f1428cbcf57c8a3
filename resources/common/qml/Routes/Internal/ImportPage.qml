import QtQuick 2.15
import "qrc:/common/qml/Components"

// Finds route files on the removable media and imports the selected one.
RoutePage {
    id: page

    property bool searching: false
    property alias searchIndicator: indicatorSlot.data

    signal cancelled()

    title: qsTr("Route import")
    content: PathList {
        id: files
        model: RoutesListModel.importRoutePathes
        emptyText: page.searching ? "" : qsTr("Insert a medium with RTZ files and press \"Find routes\"")
    }
    actions: [
        BarButtonVimera {
            objectName: "findRoutes"
            text: qsTr("Find routes")
            enabled: !page.searching
            onClicked: RoutesListModel.btnScanRoutesClicked()
        },
        Row { id: indicatorSlot }
    ]
    exits: [
        BarButtonVimera {
            objectName: "importRoute"
            text: qsTr("Import")
            enabled: files.selected >= 0
            onClicked: RoutesListModel.btnImportRouteClicked(files.selected)
        },
        BarButtonVimera {
            objectName: "cancelImport"
            text: qsTr("Cancel")
            onClicked: {
                RoutesListModel.btnCancelScanRoutesClicked();
                page.cancelled();
            }
        }
    ]

    Connections {
        target: RoutesListModel

        function onStartImportRoutesSearching() { page.searching = true; }
        function onStopImportRoutesSearching() { page.searching = false; }
    }
}
