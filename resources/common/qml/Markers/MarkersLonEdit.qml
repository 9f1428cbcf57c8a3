import QtQuick 2.15

MarkerCoordinateEdit {
    property string longitude: ""
    property int row: -1

    objectName: "markerLongitude"
    coordinate: longitude
    mask: "000°00.000;0"
    hemispheres: "EW"
    onEdited: MarkersModel.setMarkerLongitude(row, text)
}
