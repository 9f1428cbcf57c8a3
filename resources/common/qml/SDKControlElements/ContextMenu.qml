// SKELETON
import QtQuick 2.15

Item {
    signal itemPicked(int index)
    function open(x, y, elements) {}
    function close() {}
}
