import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Asks for the removable medium to export to.
MediaDialog {
    signal chosen(string directory)

    objectName: "exportDialog"

    onVisibleChanged: media = LogbookModel.getExportMedia()
    onCancel: close()
    onApply: {
        chosen(chosenPath);
        close();
    }
}
