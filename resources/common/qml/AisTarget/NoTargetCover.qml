import QtQuick 2.15
import "qrc:/common/qml/Components"

// Hides a page that has no target to show.
Rectangle {
    anchors.fill: parent
    color: styles.sideWidget.colorBackground

    LabelVimera {
        anchors.centerIn: parent
        text: qsTr("No target selected")
        font.pixelSize: 14 * sf
        color: styles.sideWidget.colorTextGray
    }
}
