import QtQuick 2.15
import "qrc:/common/qml/Components"

ScrollingPage {
    id: page

    readonly property string title: qsTr("Main")
    readonly property bool canSave: name.isFilled

    function togglePort(port) {
        const ports = Array.from(NetworkConnModel.editConnectionBondSlaveDevList);
        NetworkConnModel.editConnectionBondSlaveDevList = ports.includes(port) ? ports.filter(other => other !== port)
                                                                               : ports.concat(port);
    }

    Row {
        spacing: 40 * sf

        Column {
            spacing: 10 * sf

            NameRow { id: name }

            FormRow {
                label: qsTr("Interface")

                FormField {
                    objectName: "bondInterface"
                    text: NetworkConnModel.editConnectionInterface
                    validator: RegularExpressionValidator { regularExpression: /([a-z0-9]{0,15})/ }
                    onFinished: NetworkConnModel.editConnectionInterface = text
                }
            }

            FormRow {
                label: qsTr("Mode")

                FormChoice {
                    objectName: "bondMode"
                    model: NetworkConnModel.getBondModes()
                    onActivated: NetworkConnModel.editConnectionBondMode = index
                    Component.onCompleted: currentIndex = NetworkConnModel.editConnectionBondMode
                }
            }

            FormRow {
                label: qsTr("Monitoring interval")

                WholeNumberBox {
                    boxName: "bondMonitor"
                    from: 10
                    to: 1000
                    step: 10
                    unit: qsTr("ms")
                    stored: NetworkConnModel.editConnectionBondMonitor
                    onEdited: NetworkConnModel.editConnectionBondMonitor = number
                }
            }

            AutoconnectRows {}
        }

        Column {
            spacing: 10 * sf

            LabelVimera { height: 24 * sf; text: qsTr("Bonding interfaces:") }

            Repeater {
                model: NetworkConnModel.getInterfaces(true).filter(port => port !== "")

                CheckBoxVimera {
                    objectName: "bondPort_" + modelData
                    text: modelData
                    ignoreClick: true
                    checked: NetworkConnModel.editConnectionBondSlaveDevList.includes(modelData)
                    onClicked: page.togglePort(modelData)
                }
            }
        }
    }
}
