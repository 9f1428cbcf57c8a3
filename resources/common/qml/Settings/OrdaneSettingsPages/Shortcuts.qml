import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// The keyboard's actions.
Item {
    QRVTableView {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 16 * sf }
        width: Math.min(parent.width - 32 * sf, 640 * sf)
        model: ShortcutsModel

        TableViewColumn { title: qsTr("Action"); role: "actionRole"; width: 400 * sf }
        TableViewColumn { title: qsTr("Keys"); role: "keysRole"; width: 220 * sf }
    }
}
