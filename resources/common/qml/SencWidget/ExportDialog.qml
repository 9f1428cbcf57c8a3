import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Asks for the removable medium to export to.
ComboBoxDialog {
    signal chosen(string directory)

    objectName: "exportDialog"
    title: qsTr("Select a device to export:")
    applyText: qsTr("Export")

    onVisibleChanged: model = LogbookModel.getExportMedia()
    onCancel: close()
    onApply: {
        chosen(currentText);
        close();
    }
}
