import QtQuick 2.15

// The handle of a table's scroll bar. The bar itself follows only the mouse, so a finger is handled here.
Item {
    id: handle

    property Flickable list: null

    function _scrollTo(point) {
        const at = mapToItem(list, point.x, point.y);
        if (styleData.horizontal)
            list.contentX = list.originX + _offset(at.x, list.width, list.contentWidth);
        else
            list.contentY = list.originY + _offset(at.y, list.height, list.contentHeight);
        list.returnToBounds();
    }

    function _offset(position, viewLength, contentLength) {
        return Math.max(0, Math.min(position / viewLength * contentLength, contentLength - viewLength));
    }

    implicitWidth: Math.round(12 * sf)
    implicitHeight: Math.round(12 * sf)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: styles.bottomWidget.colorScrollBarIndicator
    }

    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1
        onUpdated: handle._scrollTo(touchPoints[0])
    }
}
