import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// The buttons along the bottom of a page, and a note beside them.
Rectangle {
    id: bar

    default property alias buttons: row.data
    property bool isForm: false // with its buttons on the right
    property string note: Gui.isAdminPrivilegesEnabled ? "" : qsTr("The locked controls need service privileges")

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 44 * sf
    color: styles.bottomWidget.colorBarBackground

    RowLayout {
        anchors { fill: parent; leftMargin: 10 * sf; rightMargin: 10 * sf }
        spacing: 12 * sf
        layoutDirection: bar.isForm ? Qt.RightToLeft : Qt.LeftToRight

        Row { id: row; spacing: 8 * sf }

        LabelVimera {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: bar.note
        }

        Row {
            visible: !bar.isForm
            PrivilegesButton {}
        }
    }
}
