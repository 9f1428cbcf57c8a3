import QtQuick 2.15

Rectangle {
    id: control

    property bool confirmed: false
    property int palette: sdkView.palette

    readonly property string _folder: "qrc:/common/images/Settings/" + (["Day", "Dusk", "Night"][palette] || "Day")

    implicitWidth: 20 * sf
    implicitHeight: 20 * sf
    color: "transparent"

    Image {
        anchors.fill: parent
        source: control._folder + (control.confirmed ? "/confirmed.png" : "/error.png")
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
