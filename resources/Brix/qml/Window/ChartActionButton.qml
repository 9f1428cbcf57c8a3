import QtQuick 2.15
import "qrc:/common/qml/Components"

// A button that a tool offers beside an object of the chart. It goes once it is clicked.
Rectangle {
    id: button

    property alias text: label.text

    signal clicked()

    function showAt(left, top) {
        x = Math.max(0, Math.min(left, parent.width - width));
        y = Math.max(0, Math.min(top, parent.height - height));
        visible = true;
    }

    width: label.implicitWidth + 20 * sf
    height: 35 * sf
    visible: false
    radius: 3 * sf
    color: styles.controls.colorDialogBackground
    border { width: 2; color: styles.controls.colorDialogBorder }

    LabelVimera {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 18 * sf
        color: styles.controls.colorDialogTitleText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            button.visible = false;
            button.clicked();
        }
    }
}
