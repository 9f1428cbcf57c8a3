import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "Modes.js" as Modes

// The objects that one update changes.
SencPage {
    backMode: Modes.UpdateList
    onLeaving: UpdateRecordsModel.close()

    actions: BarButtonVimera {
        objectName: "showUpdateOnChart"
        text: UpdateRecordsModel.isHighlighted ? qsTr("Hide from chart") : qsTr("Show on chart")
        onClicked: UpdateRecordsModel.btnShowClicked()
    }

    QRVTableView {
        objectName: "UpdateRecordsTable"
        anchors.fill: parent
        model: UpdateRecordsModel

        TableViewColumn { title: qsTr("OBJECT"); role: "objectNameRole"; width: 420 * sf }
        TableViewColumn { title: qsTr("Update No"); role: "updateNumberRole"; width: 100 * sf }
        TableViewColumn { title: qsTr("Update date"); role: "updateIssueDateRole"; width: 120 * sf }
        TableViewColumn { title: qsTr("OPERATION"); role: "operationRole"; width: 150 * sf }
        ButtonColumn {
            delegate: TableButtonVimera {
                objectName: "locate_" + styleData.row
                source: "qrc:/common/icons/Common/Location.svg"
                onClicked: UpdateRecordsModel.centre(styleData.row)
            }
        }
    }
}
