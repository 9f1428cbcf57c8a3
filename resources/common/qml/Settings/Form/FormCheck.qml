import QtQuick 2.15
import "qrc:/common/qml/Components"

// A tick box that the whole row works. Without a `setting` the page binds `checked` and handles `clicked`.
FormSetting {
    id: row

    property alias label: box.text
    property bool inverted: false // the key says what is off
    property bool checked: Boolean(stored) !== inverted
    property bool indented: false

    signal clicked()

    height: 28 * sf

    CheckBoxVimera {
        id: box
        x: row.indented ? 28 * sf : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * sf
        checked: row.checked
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            forceActiveFocus();
            if (row.setting >= 0)
                row.save(!row.stored);
            row.clicked();
        }
    }
}
