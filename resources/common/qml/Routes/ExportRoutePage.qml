import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

ExportPage {
    onCancelled: RoutesListModel.setWidgetMode(Mode.table)
}
