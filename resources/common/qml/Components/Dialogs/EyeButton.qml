import QtQuick 2.15
import ".."

// Switches a password field between dots and plain text.
ImageButton {
    property bool checked: false

    objectName: "dialogEye"
    implicitWidth: 20 * sf
    implicitHeight: 20 * sf
    source: checked ? "qrc:/common/icons/Common/Visible_full.svg" : "qrc:/common/icons/Common/Visible_off.svg"
    color: styles.controls.colorDialogImageButton
    onClicked: checked = !checked
}
