import QtQuick 2.15

// Draws the shape of an image in one colour. The image is rasterised at the size it is shown at.
Item {
    id: control

    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias sourceSize: image.sourceSize
    property color color: styles.bottomWidget.colorText
    property int imageMargins: 0

    implicitWidth: original.implicitWidth
    implicitHeight: original.implicitHeight
    opacity: enabled ? 1 : 0.5

    // Gives the natural size, which `image` forgets once it follows the item's.
    Image {
        id: original
        visible: false
        source: image.source
    }

    Image {
        id: image
        visible: false
        width: Math.max(1, Math.round(control.width) - 2 * control.imageMargins)
        height: Math.max(1, Math.round(control.height) - 2 * control.imageMargins)
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }

    // Reads the image's own texture: no off-screen buffer per icon, which counts in long tables.
    ShaderEffect {
        readonly property Image source: image
        readonly property color tint: control.color

        anchors.centerIn: parent
        width: Math.round(image.paintedWidth)
        height: Math.round(image.paintedHeight)
        visible: image.status === Image.Ready && control.width > 0 && control.height > 0
        supportsAtlasTextures: true
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform sampler2D source;
            uniform lowp vec4 tint;
            uniform lowp float qt_Opacity;
            void main() { gl_FragColor = tint * texture2D(source, qt_TexCoord0).a * qt_Opacity; }"
    }
}
