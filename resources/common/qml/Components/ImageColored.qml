import QtQuick 2.15

// Draws the shape of an image in one colour. The image is rasterised at the size it is shown at, and tinted as it is
// read, so that an icon is a plain picture and needs no shader of its own.
Item {
    id: control

    property alias source: original.source
    property alias fillMode: image.fillMode
    property alias sourceSize: image.sourceSize
    property color color: styles.bottomWidget.colorText
    property int imageMargins: 0

    implicitWidth: original.implicitWidth
    implicitHeight: original.implicitHeight
    opacity: enabled ? 1 : 0.5

    // Gives the natural size, which `image` does not have, as it follows the item's.
    Image {
        id: original
        visible: false
    }

    Image {
        id: image
        anchors.centerIn: parent
        width: Math.max(1, Math.round(control.width) - 2 * control.imageMargins)
        height: Math.max(1, Math.round(control.height) - 2 * control.imageMargins)
        visible: control.width > 0 && control.height > 0
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        // The colour without its "#", which would end a web address.
        source: String(original.source) === "" ? ""
                : "image://tinted/" + String(control.color).substring(1) + "/" + original.source
    }
}
