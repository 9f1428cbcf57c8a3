import QtQuick 2.15

// A reading that shrinks rather than being cut off when its panel is narrow. Font fitting cannot do that for
// styled text with several sizes.
Text {
    property real availableWidth: parent.width

    textFormat: Text.StyledText
    transformOrigin: Item.Left
    scale: implicitWidth > availableWidth ? Math.max(availableWidth, 0) / implicitWidth : 1
}
