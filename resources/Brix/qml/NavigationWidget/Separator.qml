import QtQuick 2.15

// The rule along the bottom edge of a row of the navigation widget.
Rectangle {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 1
    color: styles.sideWidget.colorTextGreen
    opacity: 0.4
}
