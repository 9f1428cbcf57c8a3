import QtQuick 2.15
import "qrc:/common/qml/Components"

// Sends the position of the chosen entry. The entries are `texts`, or the list under `listKey`.
RadarField {
    id: control

    property alias key: position.key
    property alias listKey: list.key
    property bool isOwnList: false
    property var texts: list.value || []

    RadarValue { id: position }
    RadarValue { id: list; isShared: !control.isOwnList }

    onVisibleChanged: if (visible && isOwnList) list.reload()

    ComboBoxVimera {
        function showPosition() { currentIndex = Qt.binding(() => position.number); }

        width: parent.width
        autoWidth: false
        model: control.texts
        onModelChanged: showPosition()
        Component.onCompleted: showPosition()
        onActivated: radar.set(position.key, index)
    }
}
