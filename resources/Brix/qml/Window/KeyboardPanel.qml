import QtQuick 2.15

// Raises the on-screen keyboard while a field asks for it.
Item {
    id: panel
    objectName: "virtKbd"

    readonly property real openHeight: parent.height * 0.4
    readonly property bool requested: KeyboardModel.isKeyboardVisible
    property real openness: 0

    function finishClosing() { closing.complete(); }

    height: openness * openHeight
    visible: height > 0
    clip: true

    onRequestedChanged: {
        opening.stop();
        closing.stop();
        if (requested)
            keyboard.active = true;
        (requested ? opening : closing).start();
    }

    InputShield {}

    Loader {
        id: keyboard
        width: parent.width
        height: panel.openHeight
        active: false
        source: "qrc:/Brix/qml/VirtKeyboard/VirtualKbdWidget.qml"
    }

    NumberAnimation { id: opening; target: panel; property: "openness"; to: 1; duration: 200; easing.type: Easing.OutExpo }
    NumberAnimation { id: closing; target: panel; property: "openness"; to: 0; duration: 70 }
}
