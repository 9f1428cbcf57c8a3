import QtQuick 2.15
import QtQuick.Controls 2.15

// Lets the operator choose among several objects under one click.
ScrollView {
    id: root

    property real parentWidth: 1000
    property real parentHeight: 500

    signal itemPicked(var index)

    function open(x, y, names) {
        const margin = 10 * sf
        list.model = names
        height = Math.min(200, 30 * names.length) * sf
        root.x = Math.min(x, parentWidth - width - margin)
        root.y = Math.min(y, parentHeight - height - margin)
        visible = true
    }

    function close() {
        visible = false
    }

    width: 280 * sf
    visible: false
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    ListView {
        id: list
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            objectName: "objectMenuEntry" + index
            width: root.width
            height: 30 * sf
            color: mouse.containsMouse ? styles.controls.colorDialogButton
                                       : styles.controls.colorDialogBackground

            Text {
                anchors.fill: parent
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: mouse.containsMouse ? styles.controls.colorDialogButtonText
                                           : styles.controls.colorDialogTitleText
                font { family: fontBold.name; bold: true; pixelSize: 18 * sf }
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    root.close()
                    root.itemPicked(index)
                }
            }
        }
    }
}
