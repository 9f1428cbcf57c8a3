import QtQuick 2.15

// A round button that deletes a waypoint.
TouchButton {
    property int size: 70
    property int palette: sdkView.palette
    readonly property string paletteString: palette === 0 ? "Day" : palette === 1 ? "Dusk" : "Night"

    width: size
    height: size
    radius: size
    image.source: "qrc:/common/images/Routes/" + paletteString + "/deleteWPButton.png"
}
