import QtQuick 2.15
import "qrc:/common/qml/Components"

// Draws a listed route on the chart, or takes it off.
TableButtonVimera {
    property int row: -1
    property bool isShown: false

    objectName: "routeEye" + row
    source: isShown ? "qrc:/common/icons/Common/Visible_full.svg" : "qrc:/common/icons/Common/Visible_off.svg"
    onClicked: isShown ? RoutesListModel.btnHideRouteClicked(row) : RoutesListModel.btnShowRouteClicked(row)
}
