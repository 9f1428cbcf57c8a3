import QtQuick 2.15
import "qrc:/common/qml/Components"

// One coordinate of a marker: a masked field, and a hemisphere letter that a click flips.
Row {
    id: root

    // As the model writes it: 45°30.000'S.
    property string coordinate: ""
    property string mask: ""
    // The positive hemisphere's letter, then the negative one's.
    property string hemispheres: ""
    property bool isSelected: false
    property color ink: isSelected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
    property real fontSize: 16 * sf

    signal touched()
    signal edited(string text)

    property bool _pending: false
    readonly property bool _negative: coordinate === "" || coordinate.endsWith(hemispheres[1])

    function _show() {
        if (coordinate !== "")
            field.text = coordinate.slice(0, -2);
    }

    // The model has the last word: it may cap the value or refuse it.
    function _send(negative) {
        _pending = false;
        edited(field.displayText + "'" + hemispheres[negative ? 1 : 0]);
        _show();
    }

    height: 20 * sf
    spacing: 3

    onCoordinateChanged: _show()
    onIsSelectedChanged: if (!isSelected) field.focus = false
    onVisibleChanged: if (!visible) field.focus = false
    Component.onCompleted: _show()

    TextInput {
        id: field
        objectName: "field"
        height: parent.height
        inputMask: root.mask
        color: root.ink
        verticalAlignment: Text.AlignVCenter
        font.family: fontSemiBold.name
        font.weight: Font.Medium
        font.pixelSize: root.fontSize

        onTextEdited: root._pending = true
        onActiveFocusChanged: {
            if (activeFocus)
                root.touched();
            else if (root._pending)
                root._send(root._negative);
        }
        Keys.onPressed: {
            event.accepted = [Qt.Key_Enter, Qt.Key_Return, Qt.Key_Escape].includes(event.key);
            if (event.accepted)
                focus = false;
        }

        KeyboardRequest { active: field.activeFocus }
    }

    Text {
        objectName: "hemisphere"
        height: parent.height
        text: "'" + root.hemispheres.charAt(root._negative ? 1 : 0)
        color: root.ink
        font: field.font
        verticalAlignment: Text.AlignVCenter

        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.touched();
                root._send(!root._negative);
            }
        }
    }
}
