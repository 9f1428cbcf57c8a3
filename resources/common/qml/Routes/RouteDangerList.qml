import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// What the route check found at one waypoint.
RoutePage {
    title: qsTr("List of hazards near WP:") + " " + RoutesEditModel.getWpName(RoutesEditModel.getHazardsWpIndex())

    content: RouteTable {
        objectName: "RouteDangersTable"
        model: RoutesHazardsModel

        LocationColumn { role: "coordRole"; width: 60 * sf; onLocated: RoutesHazardsModel.centerMapToHazard(row) }
        TableViewColumn { role: "nameRole"; title: qsTr("Description"); width: 500 * sf }
    }

    actions: BarIcon {
        objectName: "openCheckSettings"
        text: qsTr("Route Check Criteria")
        source: "qrc:/icons/gear.svg"
        onClicked: {
            RoutesListModel.setPrevWidgetMode(Mode.dangers);
            RoutesListModel.setWidgetMode(Mode.checkSettings);
        }
    }
    exits: BackButton {}
}
