import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/ComponentStyle"
import "qrc:/common/qml/Components/Dialogs"
import "Modes.js" as Modes

// The installed datasets and their cells.
SencPage {
    id: page

    // By the state of a switch: on, off, mixed.
    readonly property var _frameIcons: ["qrc:/common/icons/Common/Frame_full.svg",
                                        "qrc:/common/icons/Common/Frame_off.svg",
                                        "qrc:/common/icons/Common/Frame_partial.svg"]
    readonly property var _eyeIcons: ["qrc:/common/icons/Common/Visible_full.svg",
                                      "qrc:/common/icons/Common/Visible_off.svg",
                                      "qrc:/common/icons/Common/Visible_partial.svg"]
    readonly property string _notDrawnIcon: "qrc:/common/icons/Common/Not_drawn.svg"
    property string _today

    function _load() {
        _today = Qt.formatDate(new Date(), CommonModel.getDateFormat());
        SencModel.loadDatasets();
    }

    component InstallButton: BarButtonVimera {
        enabled: MasterSlaveHandler.isMaster
    }

    backVisible: false
    barEnabled: !deleteDialog.visible
    busy: SencModel.isInstalling
    onVisibleChanged: if (visible) _load()
    Component.onCompleted: _load()

    actions: [
        BarButtonVimera {
            objectName: "deleteChart"
            text: qsTr("Delete")
            enabled: chosen.hasSelection && SencTreeModel.availableToModify(chosen.currentIndex) && MasterSlaveHandler.isMaster
            onClicked: {
                deleteDialog.title = qsTr("Delete dataset: ") + SencTreeModel.getNameByIndex(chosen.currentIndex) + "?";
                deleteDialog.open();
            }
        },
        BarLabelVimera { height: 24 * sf; leftPadding: 30 * sf; text: qsTr("Install:") },
        InstallButton { objectName: "installChart"; text: qsTr("Chart"); onClicked: page.modeRequested(Modes.InstallCharts) },
        InstallButton { objectName: "installPermit"; text: qsTr("Permit"); onClicked: page.modeRequested(Modes.InstallPermits) },
        InstallButton {
            objectName: "installCertificate"
            text: qsTr("Certificates")
            onClicked: page.modeRequested(Modes.InstallCertificate)
        },
        BarButtonVimera {
            objectName: "installationLogbook"
            leftPadding: 30 * sf
            text: qsTr("Installation logbook")
            onClicked: page.modeRequested(Modes.Journal)
        }
    ]

    TreeView {
        id: tree

        readonly property ColumnWidthKeeper _widthKeeper: ColumnWidthKeeper { view: tree }

        objectName: "ChartCollectionTree"
        anchors.fill: parent
        enabled: !deleteDialog.visible
        frameVisible: false
        style: TreeViewVimeraStyle {}
        model: SencTreeModel
        selection: ItemSelectionModel { id: chosen; model: SencTreeModel }
        onDoubleClicked: isExpanded(index) ? collapse(index) : expand(index)
        Component.onCompleted: Qt.callLater(_widthKeeper.restore)

        ButtonColumn {
            role: "coverRole"
            width: 76 * sf
            delegate: TableButtonVimera {
                objectName: "frame_" + (model ? model.nameRole : "")
                source: page._frameIcons[styleData.value] || page._frameIcons[1]
                onClicked: SencTreeModel.setDatasetFrameVisibility(styleData.index, styleData.value !== 0)
            }
        }
        ButtonColumn {
            role: "showRole"
            delegate: TableButtonVimera {
                objectName: "eye_" + (model ? model.nameRole : "")
                // Whatever its switch says, nothing is drawn of a cell that cannot be read.
                source: model && model.readableRole === false ? page._notDrawnIcon
                                                              : page._eyeIcons[styleData.value] || page._eyeIcons[1]
                onClicked: SencTreeModel.setDatasetVisibility(styleData.index, styleData.value !== 0)
            }
        }
        ButtonColumn {
            role: "nameRole"
            delegate: TableButtonVimera {
                objectName: "goTo_" + styleData.value
                visible: styleData.index.parent.valid
                source: "qrc:/common/icons/Common/Location.svg"
                onClicked: SencTreeModel.goToChart(styleData.index)
            }
        }
        TableViewColumn { title: qsTr("NAME"); role: "nameRole"; width: 150 * sf }
        TableViewColumn { title: qsTr("SCALE"); role: "scaleRole"; width: 90 * sf }
        TableViewColumn { title: qsTr("EDITION"); role: "editionRole"; width: 80 * sf }
        TableViewColumn { title: qsTr("ISSUE DATE"); role: "editionDateRole"; width: 110 * sf }
        TableViewColumn {
            title: qsTr("UPDATE NUMBER")
            role: "updateRole"
            width: 140 * sf
            delegate: TableColumnDelegateVimera {
                TableButtonVimera {
                    objectName: "history_" + (model ? model.nameRole : "")
                    x: 36 * sf
                    height: parent.height
                    visible: styleData.value > 0
                    source: "qrc:/common/icons/more.svg"
                    onClicked: {
                        SencModel.prepareDatasetUpdateHistory(styleData.index);
                        page.modeRequested(Modes.UpdateList);
                    }
                }
            }
        }
        TableViewColumn { title: qsTr("UPDATE APP DATE"); role: "lastUpdateRole"; width: 150 * sf }
        TableViewColumn {
            title: qsTr("OFFICIAL")
            role: "officialRole"
            width: 90 * sf
            delegate: TableColumnDelegateVimera {
                text: styleData.value === true ? qsTr("official") : styleData.value === false ? qsTr("unofficial") : ""
            }
        }
        TableViewColumn { title: qsTr("INFORMATION"); role: "infoRole"; width: 180 * sf }
        TableViewColumn { title: qsTr("PERMIT"); role: "certRole"; width: 120 * sf }
        TableViewColumn {
            title: qsTr("FOR") + " " + page._today
            role: "actualRole"
            width: 140 * sf
            delegate: TableColumnDelegateVimera {
                readonly property bool outdated: styleData.value === qsTranslate("SencTreeModel", "Outdated")
                                                 || (!!model && model.readableRole === false)

                font.family: outdated ? fontBold.name : fontSemiBold.name
                font.weight: outdated ? Font.Bold : Font.Medium
            }
        }
    }

    SimpleDialog {
        id: deleteDialog
        objectName: "deleteChartDialog"
        applyText: qsTr("Delete")
        onCancel: close()
        onApply: {
            // A second click while the dialog fades must not take the next row.
            if (chosen.hasSelection)
                SencTreeModel.deleteDataset(chosen.currentIndex);
            chosen.clear();
            close();
        }
    }
}
