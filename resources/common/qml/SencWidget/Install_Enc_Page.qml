import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

MediaPage {
    searchType: 0
    findText: qsTr("Find Charts")
    nothingFoundText: qsTr("No charts were found on the removable media.")
    installing: SencModel.isInstalling
    barEnabled: !nameDialog.visible

    onSearchRequested: SencModel.btnScanEncsClicked()

    // "path,kind,encryption", and the path may hold commas itself.
    onFound: {
        const parts = info.split(",");
        const [kind, encryption] = parts.splice(-2);
        const path = parts.join(",");
        if (path !== "")
            addHit(path, shownPath(path), qsTr("Type:") + " " + kind + "   " + qsTr("Encryption:") + " " + encryption);
    }

    onInstallRequested: {
        nameDialog.path = path;
        nameDialog.model = SencTreeModel.datasetNames();
        // A name typed for an earlier installation is not offered again, to be added to.
        nameDialog.currentIndex = -1;
        nameDialog.currentText = "";
        nameDialog.open();
        nameDialog.setFocus();
    }

    ComboBoxDialog {
        id: nameDialog

        property string path

        objectName: "datasetNameDialog"
        title: qsTr("Dataset name:")
        applyText: qsTr("Install")
        editable: true
        validator: RegExpValidator { regExp: /[0-9А-Яа-яA-Za-z_-ёЁ]{0,40}/ }
        onCancel: close()
        onApply: {
            if (currentText === "" || SencTreeModel.lockedToModify(currentText))
                return;
            SencModel.installCharts(path, currentText);
            close();
        }
    }
}
