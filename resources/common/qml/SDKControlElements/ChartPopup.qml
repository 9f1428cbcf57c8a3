import QtQuick 2.15

// A small card over the chart, beside the place that was picked.
Rectangle {
    function showAt(pickX, pickY) {
        x = pickX + width > parent.width ? Math.max(0, pickX - width) : pickX;
        y = pickY + height > parent.height ? Math.max(0, pickY - height) : pickY;
        visible = true;
    }

    visible: false
    radius: 7
    color: styles.bottomWidget.colorBackground
    border.width: 1
    border.color: styles.bottomWidget.colorButtonBorder

    // Keeps clicks and the wheel from the chart beneath.
    MouseArea {
        anchors.fill: parent
        onClicked: forceActiveFocus()
        onWheel: wheel.accepted = true
    }
}
