import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "Modes.js" as Modes

// The update history of a cell.
SencPage {
    id: page

    barEnabled: !rejectDialog.visible
    onLeaving: SencUpdateListModel.close()

    QRVTableView {
        objectName: "SENCUpdatesTable"
        anchors.fill: parent
        model: SencUpdateListModel
        selectionMode: SelectionMode.NoSelection

        TableViewColumn { title: qsTr("Update No"); role: "updateRole"; width: 100 * sf }
        TableViewColumn { title: qsTr("Edition No"); role: "editionRole"; width: 100 * sf }
        TableViewColumn { title: qsTr("Update date"); role: "lastUpdateRole"; width: 120 * sf }
        TableViewColumn { title: qsTr("Information"); role: "infoRole"; width: 260 * sf }
        TableViewColumn {
            title: qsTr("Canceled")
            role: "canceledRole"
            width: 100 * sf
            delegate: TableColumnDelegateVimera { text: styleData.value === true ? qsTr("Canceled") : "" }
        }
        TableViewColumn {
            title: qsTr("REJECT")
            role: "rejectRole"
            width: 90 * sf
            delegate: TableColumnDelegateVimera {
                text: styleData.value === true ? qsTr("Rejected") : ""

                TableButtonVimera {
                    objectName: "reject_" + styleData.row
                    x: 12 * sf
                    height: parent.height
                    visible: styleData.value === false
                    enabled: !rejectDialog.visible
                    source: "qrc:/common/icons/Trash.svg"
                    onClicked: {
                        rejectDialog.row = styleData.row;
                        rejectDialog.open();
                    }
                }
            }
        }
        ButtonColumn {
            role: "coverRole"
            delegate: TableButtonVimera {
                objectName: "historyFrame"
                visible: styleData.row === 0
                enabled: !rejectDialog.visible
                source: styleData.value === true ? "qrc:/common/icons/Common/Frame_full.svg"
                                                 : "qrc:/common/icons/Common/Frame_off.svg"
                onClicked: SencUpdateListModel.changeDatasetCover(!styleData.value)
            }
        }
        ButtonColumn {
            delegate: TableButtonVimera {
                objectName: "historyLocation"
                visible: styleData.row === 0
                enabled: !rejectDialog.visible
                source: "qrc:/common/icons/Common/Location.svg"
                onClicked: SencUpdateListModel.centreByCell()
            }
        }
        ButtonColumn {
            delegate: TableButtonVimera {
                objectName: "details_" + styleData.row
                source: "qrc:/common/icons/more.svg"
                onClicked: {
                    SencUpdateListModel.showUpdate(styleData.row);
                    page.modeRequested(Modes.UpdateRecords);
                }
            }
        }
    }

    SimpleDialog {
        id: rejectDialog

        property int row: -1

        objectName: "rejectDialog"
        title: qsTr("This and subsequent updates will be rejected. Continue?")
        applyText: qsTr("Reject")
        onCancel: close()
        onApply: {
            close();
            if (SencUpdateListModel.reject(row))
                page.goBack();
        }
    }
}
