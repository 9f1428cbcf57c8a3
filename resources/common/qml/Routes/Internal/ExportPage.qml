import QtQuick 2.15
import "qrc:/common/qml/Components"

// Writes the route of the list's row `routeIndex` to a removable medium.
RoutePage {
    id: page

    property int routeIndex: -1

    signal cancelled()

    // The page is kept while hidden, and another route may have moved into its row meanwhile.
    title: visible && routeIndex >= 0 ? qsTr("Export route") + " " + RoutesListModel.getRouteNameByIndex(routeIndex) : ""
    content: PathList {
        id: media
        model: RoutesListModel.mediaDirs
        emptyText: qsTr("Insert a medium and press \"Find media device\"")
    }
    actions: BarButtonVimera {
        objectName: "findMedia"
        text: qsTr("Find media device")
        onClicked: RoutesListModel.btnScanMedia()
    }
    exits: [
        BarButtonVimera {
            objectName: "exportRoute"
            text: qsTr("Export")
            enabled: media.selected >= 0
            onClicked: RoutesListModel.btnExportRouteClicked(media.selected, page.routeIndex)
        },
        BarButtonVimera { objectName: "cancelExport"; text: qsTr("Cancel"); onClicked: page.cancelled() }
    ]
}
