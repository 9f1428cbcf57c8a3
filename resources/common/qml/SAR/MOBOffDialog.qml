import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Asks before the person-overboard mark is removed.
SimpleDialog {
    title: qsTr("Deactivate POB?")
    applyText: qsTr("Deactivate")
    onApply: {
        SARModel.deactivateMOB()
        close()
    }
    onCancel: close()
}
