import QtQuick 2.15

// The frame of every dialog: centred in its parent and hidden until `open()`. It never closes itself.
Rectangle {
    id: dialog

    function open() {
        closing.stop();
        visible = true;
        opening.restart();
    }

    function close() {
        opening.stop();
        if (!closing.running)
            closing.start();
    }

    component Ease: NumberAnimation {
        duration: 200
        easing.type: Easing.OutQuart
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    z: 20
    visible: false
    radius: 6 * sf
    color: styles.controls.colorDialogBackground
    border.width: 3
    border.color: styles.controls.colorDialogBorder

    // The page around the dialog stays usable, but a click that misses a button must not hit what it hides.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    ParallelAnimation {
        id: opening
        Ease { target: dialog; property: "scale"; from: 0.7; to: 1 }
        Ease { target: dialog; property: "opacity"; from: 0; to: 1 }
    }

    ParallelAnimation {
        id: closing
        onFinished: {
            dialog.visible = false;
            dialog.scale = 1;
            dialog.opacity = 1;
        }
        Ease { target: dialog; property: "scale"; from: 1; to: 0.7 }
        Ease { target: dialog; property: "opacity"; from: 1; to: 0 }
    }
}
