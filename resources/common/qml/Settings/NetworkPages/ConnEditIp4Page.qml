import QtQuick 2.15
import "qrc:/common/qml/Components"
import "Addresses.js" as Addresses

ScrollingPage {
    id: page

    readonly property string title: qsTr("IPv4")
    readonly property bool isStatic: NetworkConnModel.editConnectionIp4MethodIndex === 1
    // The first thing that keeps the page from being saved.
    readonly property string problem: isStatic ? findProblem(table.cells) : ""
    readonly property bool canSave: problem === ""

    function findProblem(cells) {
        if (NetworkConnModel.editConnectionIp4List.length === 0)
            return qsTr("IP address not specified");
        if (!dns.isValidate)
            return qsTr("Incorrect DNS");
        const wrong = cells.find(cell => !cell.acceptableInput);
        return !wrong ? "" : wrong.column === 0 ? qsTr("Incorrect IP address") : qsTr("Incorrect mask");
    }

    function reportProblem() {
        if (visible && problem !== "")
            console.error(problem);
    }

    // Later, because the table passes through other states while it is rebuilt.
    onProblemChanged: Qt.callLater(reportProblem)

    Column {
        spacing: 10 * sf

        FormRow {
            label: qsTr("DHCP or manual IP")

            FormChoice {
                objectName: "ip4Method"
                model: [qsTr("DHCP"), qsTr("Static")]
                currentIndex: NetworkConnModel.editConnectionIp4MethodIndex
                onActivated: NetworkConnModel.editConnectionIp4MethodIndex = index
            }
        }

        FormRow {
            visible: page.isStatic
            label: qsTr("Gate")

            FormField {
                objectName: "ip4Gate"
                text: NetworkConnModel.editConnectionGate
                validator: RegularExpressionValidator { regularExpression: Addresses.optionalAddress }
                onFinished: {
                    if (acceptableInput)
                        NetworkConnModel.editConnectionGate = text;
                    else
                        text = NetworkConnModel.editConnectionGate;
                }
            }
        }

        FormRow {
            visible: page.isStatic
            label: qsTr("DNS")

            FormField {
                id: dns
                objectName: "ip4Dns"
                text: NetworkConnModel.editConnectionDns
                placeholderText: "192.168.1.1,8.8.8.8"
                validator: RegularExpressionValidator { regularExpression: Addresses.upToTwoAddresses }
                onFinished: NetworkConnModel.editConnectionDns = text
            }
        }

        FormRow {
            visible: page.isStatic
            label: qsTr("Addresses")

            AddressTable { id: table }
        }
    }
}
