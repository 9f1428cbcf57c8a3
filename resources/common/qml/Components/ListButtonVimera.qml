import QtQuick 2.15

Rectangle {
    id: control

    property alias source: icon.source
    property alias imageColor: icon.color

    signal clicked()

    implicitWidth: 30 * sf
    implicitHeight: 30 * sf
    radius: 3 * sf
    color: !enabled ? styles.tableWidget.colorButtonBackgroundDisabled
         : icon.hovered ? styles.tableWidget.colorButtonBackgroundHovered
         : styles.tableWidget.colorButtonBackground

    ImageButton {
        id: icon
        anchors.fill: parent
        anchors.margins: 3 * sf
        imageMargins: 3 * sf
        color: !enabled ? styles.tableWidget.colorButtonContentDisabled
             : hovered ? styles.tableWidget.colorButtonContentHovered
             : styles.tableWidget.colorButtonContent
        onClicked: control.clicked()
    }
}
