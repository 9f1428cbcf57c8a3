// SKELETON
import QtQuick 2.15

Item {
    property int number: -1
    property int index: -1
    visible: false
    function show(x, y, number) {}
    function hide() {}
}
