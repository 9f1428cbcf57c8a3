import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// An export icon from under which the destinations slide out.
Item {
    id: control

    property bool opened: false
    property string toolTipShareText: qsTr("Export")
    property string toolTipUSBText: qsTr("USB")
    property alias chatVisible: chat.visible
    property alias usbVisible: usb.visible
    property alias commonExportVisible: commonExport.visible
    property url shareImgSource: _folder + "share.png"
    property url usbImgSource: _folder + "usb.png"
    property url chatImgSource: _folder + "chat.png"
    property url commonExportSource: _folder + "Export.png"

    readonly property string _folder: "qrc:/common/images/Components/" + styles.paletteString + "/"
    readonly property real _pitch: height + 5
    property real _slid: opened ? 1 : 0

    signal usbExportClicked()
    signal commonExportClicked()
    signal chatExportClicked()

    component Icon: ImageButton {
        property string hint: ""

        width: parent.height
        height: parent.height

        ToolTip.visible: hovered && enabled && hint !== "" && Window.window !== null
        ToolTip.text: hint
        ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
    }

    function _slideTo(place) {
        return height / 2 + _slid * (place * _pitch - height / 2);
    }

    implicitWidth: 200
    implicitHeight: 30

    onVisibleChanged: opened = false

    Behavior on _slid {
        enabled: control.visible
        NumberAnimation { duration: 300 }
    }

    Icon {
        id: usb
        objectName: "shareUsb"
        x: control._slideTo(1)
        opacity: control._slid
        enabled: control.opened
        source: control.usbImgSource
        hint: control.toolTipUSBText
        onClicked: control.usbExportClicked()
    }

    Icon {
        id: commonExport
        objectName: "shareCommonExport"
        x: usb.x + control._pitch
        visible: false
        opacity: control._slid
        enabled: control.opened
        source: control.commonExportSource
        onClicked: control.commonExportClicked()
    }

    Icon {
        id: chat
        objectName: "shareChat"
        x: control._slideTo(commonExport.visible ? 3 : 2)
        opacity: control._slid
        enabled: control.opened
        source: control.chatImgSource
        onClicked: control.chatExportClicked()
    }

    Icon {
        objectName: "shareToggle"
        source: control.shareImgSource
        hint: control.toolTipShareText
        onClicked: control.opened = !control.opened
    }
}
