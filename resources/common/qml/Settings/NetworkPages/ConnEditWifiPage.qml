import QtQuick 2.15
import "qrc:/common/qml/Components"

ScrollingPage {
    readonly property string title: qsTr("Wi-Fi")
    readonly property int shortestKey: 8
    readonly property bool canSave: ssid.text !== "" && (security.currentIndex === 0 || password.text.length >= shortestKey)

    Column {
        spacing: 10 * sf

        FormRow {
            label: qsTr("Hidden network")

            CheckBoxVimera {
                objectName: "wifiHidden"
                anchors.verticalCenter: parent.verticalCenter
                checked: NetworkConnModel.editConnectionHidden
                onClicked: NetworkConnModel.editConnectionHidden = checked
            }
        }

        FormRow {
            label: qsTr("SSID")

            FormField {
                id: ssid
                objectName: "wifiSsid"
                text: NetworkConnModel.editConnectionSsid
                onFinished: NetworkConnModel.editConnectionSsid = text
            }
        }

        FormRow {
            label: qsTr("Wireless security")

            FormChoice {
                id: security
                objectName: "wifiSecurity"
                model: [qsTr("No"), qsTr("WPA/WPA2 Personal")]
                currentIndex: NetworkConnModel.editConnectionSecurityIndex
                onActivated: NetworkConnModel.editConnectionSecurityIndex = index
            }
        }

        FormRow {
            visible: security.currentIndex === 1
            label: qsTr("Password")

            SecretField {
                id: password
                fieldName: "wifiPassword"
                text: NetworkConnModel.editConnectionPassword
                onFinished: NetworkConnModel.editConnectionPassword = text
            }
        }
    }
}
