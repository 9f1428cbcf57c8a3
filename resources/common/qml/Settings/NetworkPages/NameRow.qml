import QtQuick 2.15

FormRow {
    readonly property bool isFilled: field.text !== ""

    label: qsTr("Name")

    FormField {
        id: field
        objectName: "connectionName"
        text: NetworkConnModel.editConnectionName
        onFinished: NetworkConnModel.editConnectionName = text
    }
}
