import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

BarButtonVimera {
    property int mode: Mode.planning

    // Comes before the change of mode, which destroys the page.
    signal leaving()

    objectName: "routesBack"
    text: qsTr("Back")
    onClicked: {
        leaving();
        RoutesListModel.setWidgetMode(mode);
    }
}
