import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Starts a route check, after a warning when criteria are switched off.
ListDialog {
    signal confirmed()

    function ask(excluded) {
        listModel = excluded;
        if (excluded.length === 0)
            confirmed();
        else
            open();
    }

    objectName: "exclusionDialog"
    title: qsTr("Attention! Excluded from the audit:")
    applyText: qsTr("Check")
    onCancel: close()
    onApply: {
        close();
        confirmed();
    }
}
