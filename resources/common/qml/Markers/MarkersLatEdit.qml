import QtQuick 2.15

MarkerCoordinateEdit {
    property string latitude: ""
    property int row: -1

    objectName: "markerLatitude"
    coordinate: latitude
    mask: "00°00.000;0"
    hemispheres: "NS"
    onEdited: MarkersModel.setMarkerLatitude(row, text)
}
