// SKELETON
import QtQuick 2.15

Item {
    property var buttons
    property real maxHeight
    property int currentStateType: -1
    signal selectedState(int selectedStateType)
    function openInCoords(x, y) {}
    function close() {}
}
