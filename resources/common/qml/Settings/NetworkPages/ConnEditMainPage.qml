import QtQuick 2.15
import "qrc:/common/qml/Components"

ScrollingPage {
    id: page

    readonly property string title: qsTr("Main")
    readonly property bool canSave: name.isFilled
    property bool wired: true

    Column {
        spacing: 10 * sf

        NameRow { id: name }

        FormRow {
            label: qsTr("For device only")

            FormChoice {
                objectName: "connectionDevice"
                model: NetworkConnModel.getInterfaces(page.wired)
                onActivated: NetworkConnModel.editConnectionInterface = textAt(index)
                Component.onCompleted: currentIndex = model.indexOf(NetworkConnModel.editConnectionInterface)
            }
        }

        AutoconnectRows {}
    }
}
