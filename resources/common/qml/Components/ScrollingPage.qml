import QtQuick 2.15
import QtQuick.Controls 2.15

// A page whose one child scrolls when it does not fit. A child that flows takes `availableWidth` as its width.
Flickable {
    id: page

    default property alias content: holder.data
    property real padding: 10 * sf
    readonly property real availableWidth: width - 2 * padding

    contentWidth: holder.width + 2 * padding
    contentHeight: holder.height + 2 * padding
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ThemedScrollBar {}

    Rectangle {
        parent: page
        anchors.fill: parent
        z: -1
        color: styles.bottomWidget.colorBackground
    }

    Item {
        id: holder
        x: padding
        y: padding
        width: childrenRect.width
        height: childrenRect.height
    }
}
