import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"

ExportPage {
    routeIndex: RoutesListModel.exportRouteId
    onCancelled: {
        sdkView.basement.close();
        sdkView.openRightWidget("Routes", true);
    }
}
