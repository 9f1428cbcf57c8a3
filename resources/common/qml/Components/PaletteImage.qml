import QtQuick 2.15

// Shows "qrc:/common/images/<area>/<Day, Dusk or Night>/<file>" in its own colours, smoothly at any size.
Image {
    property string area: "Components"
    property string file: ""

    source: file === "" ? "" : "qrc:/common/images/" + area + "/" + styles.paletteString + "/" + file
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
