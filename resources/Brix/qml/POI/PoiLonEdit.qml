import QtQuick 2.15

PoiCoordinateEdit {
    hemispheres: "EW"
    inputMask: "000°00.000;0"
}
