// SKELETON
import QtQuick 2.15

Item {
    visible: false
    function open() {}
}
