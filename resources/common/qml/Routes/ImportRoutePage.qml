import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

ImportPage {
    busy: searching
    onCancelled: RoutesListModel.setWidgetMode(Mode.table)
}
