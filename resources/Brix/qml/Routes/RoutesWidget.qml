import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The routes pages of the bottom panel. A mode that has no page here leaves the last one in place.
Item {
    function _follow() {
        const mode = RoutesListModel.widgetMode;
        if (mode <= Mode.exporting)
            loader.source = Mode.pages[mode] + ".qml";
        else if (!loader.item)
            loader.source = Mode.pages[RoutesEditModel.isEditing() ? Mode.planning : Mode.table] + ".qml";
    }

    Component.onCompleted: _follow()

    Loader { id: loader; anchors.fill: parent }
    InfoBar {
        objectName: "routePagesInfo"
        target: loader.item && loader.item.showsMessages ? null : RoutesListModel
    }

    Connections {
        target: RoutesListModel

        function onWidgetModeChanged() { _follow(); }
    }
}
