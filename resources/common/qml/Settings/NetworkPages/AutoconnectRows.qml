import QtQuick 2.15
import "qrc:/common/qml/Components"

Column {
    spacing: 10 * sf

    FormRow {
        label: qsTr("Autoconnection")

        CheckBoxVimera {
            objectName: "connectionAuto"
            anchors.verticalCenter: parent.verticalCenter
            checked: NetworkConnModel.editConnectionAutoConnect
            onClicked: NetworkConnModel.editConnectionAutoConnect = checked
        }
    }

    FormRow {
        label: qsTr("Autoconnection priority")

        WholeNumberBox {
            boxName: "connectionPriority"
            from: -100
            to: 9
            stored: NetworkConnModel.editConnectionAutoConnectPriority
            onEdited: NetworkConnModel.editConnectionAutoConnectPriority = number
        }
    }
}
