import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Markers" as Common

// The markers as a list, for the narrow panel at the right.
Common.MarkersPage {
    id: root

    function deleteCurrent() {
        if (list.currentIndex < 0)
            return;
        MarkersModel.btnMarkerDeleteClicked(list.currentIndex);
        list.currentIndex = -1;
    }

    Keys.onDeletePressed: deleteCurrent()

    component BarButton: SmartButtonVimera {
        width: height
        height: parent.height
        padding: 3 * sf
        buttonColor: ["#26AFA4", "#317E77"][sdkView.palette] || "#255F59"
    }

    ListView {
        id: list
        objectName: "markersList"
        anchors { left: parent.left; right: parent.right; top: root.titleBar.bottom; bottom: bar.top; topMargin: 10 }
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: MarkersModel
        ScrollBar.vertical: ThemedScrollBar {}

        delegate: MarkerRow {
            width: list.width
            row: index
            isCurrent: ListView.isCurrentItem
            number: IndexRole
            bearing: parseFloat(PelengRole) < 0 ? qsTr("N/D") : PelengRole
            distance: root.distanceText(Number(DistanceRole))
            latitude: LatRole
            longitude: LonRole
            onChosen: {
                list.currentIndex = index;
                MarkersModel.markerCenterMap(index);
            }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 30 * sf
        color: styles.bottomWidget.colorBarBackground

        Row {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 2; bottomMargin: 2 }
            spacing: 10

            BarButton {
                objectName: "addMarker"
                buttonIconSource: "qrc:/common/images/Routes/Smart/add.png"
                enabled: list.count < root.maxMarkers
                onClicked: MarkersModel.placeMarkerInCenter()
            }
            BarButton {
                objectName: "deleteMarker"
                buttonIconSource: "qrc:/common/icons/Trash.svg"
                enabled: list.currentIndex >= 0
                onClicked: root.deleteCurrent()
            }
        }
    }
}
