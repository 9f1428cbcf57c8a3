import QtQuick 2.15

PoiCoordinateEdit {
    hemispheres: "NS"
    inputMask: "00°00.000;0"
}
