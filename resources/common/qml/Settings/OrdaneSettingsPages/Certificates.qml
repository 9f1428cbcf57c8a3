import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/SencWidget"

// The installed SA certificates and cell permits.
Rectangle {
    id: page

    readonly property bool _mayDelete: MasterSlaveHandler.isMaster && !question.visible

    function _ask(title, action) {
        question.title = title;
        question.action = action;
        question.open();
    }

    // The ticks lie beside the list, and the list is the model's own, since a supplier's file may hold a great many
    // permits: copying each into a model of the page would hold the window up.
    property var _ticks: []
    property int _tickRevision: 0

    function _listPermits() {
        _ticks = [];
        ++_tickRevision;
        permitList.currentIndex = -1;
    }

    function _tick(index, ticked) {
        _ticks[index] = ticked;
        ++_tickRevision;
    }

    function _tickAll(ticked) {
        _ticks = ticked ? new Array(permitList.count).fill(true) : [];
        ++_tickRevision;
        permitList.currentIndex = ticked && permitList.count > 0 ? 0 : -1;
    }

    function _tickedPermits() {
        const ticked = [];
        _ticks.forEach((isTicked, index) => {
            if (isTicked)
                ticked.push(index);
        });
        return ticked;
    }

    component Heading: LabelVimera {
        font.pixelSize: 16 * sf
    }

    component Frame: Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: "transparent"
        border.color: styles.bottomWidget.colorBlockSeparator
    }

    color: styles.bottomWidget.colorBackground
    Component.onCompleted: _listPermits()

    GridLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: infoStrip.top; margins: 12 * sf }
        flow: GridLayout.TopToBottom
        rows: 3
        rowSpacing: 8 * sf
        columnSpacing: 20 * sf

        Heading { text: qsTr("Certificates:") }

        Frame {
            Layout.preferredWidth: page.width / 2

            PlainList {
                id: certificateList
                objectName: "certificateList"
                anchors { fill: parent; margins: 1 }
                model: SACertsModel.certsInstalledList
                currentIndex: 0

                delegate: StripedRow {
                    id: certificateRow

                    LineText { width: parent.width; selected: certificateRow.selected; text: modelData }
                }
            }
        }

        ButtonVimera {
            objectName: "deleteCertificate"
            text: qsTr("Delete certificate")
            enabled: page._mayDelete && certificateList.count > 0
            onClicked: page._ask(qsTr("Delete certificate?"), () => SACertsModel.deleteCert(certificateList.currentIndex))
        }

        Heading { text: qsTr("Cell permits:") }

        Frame {
            Layout.preferredWidth: page.width / 2

            PlainList {
                id: permitList
                objectName: "permitList"
                anchors { fill: parent; margins: 1 }
                model: SACertsModel.permitsInstalledList

                delegate: StripedRow {
                    id: permitRow

                    LineText {
                        width: parent.width
                        leftPadding: 40 * sf
                        selected: permitRow.selected
                        text: modelData

                        CheckBoxVimera {
                            objectName: "permit_" + index
                            x: 10 * sf
                            anchors.verticalCenter: parent.verticalCenter
                            ignoreClick: true
                            checked: page._tickRevision >= 0 && page._ticks[index] === true
                            onClicked: {
                                page._tick(index, !checked);
                                permitList.currentIndex = index;
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8 * sf

            ButtonVimera {
                objectName: "deleteExpiredPermits"
                text: qsTr("Delete expired")
                enabled: page._mayDelete && permitList.count > 0
                onClicked: page._ask(qsTr("Delete expired permits?"), () => SACertsModel.deleteExpiredPermits())
            }
            ButtonVimera {
                objectName: "deleteSelectedPermits"
                text: qsTr("Delete selected")
                enabled: page._mayDelete && permitList.currentIndex >= 0
                onClicked: page._ask(qsTr("Delete selected permits?"), () => SACertsModel.deletePermit(page._tickedPermits()))
            }
            ButtonVimera { objectName: "selectAllPermits"; text: qsTr("Select all"); onClicked: page._tickAll(true) }
            ButtonVimera { objectName: "deselectAllPermits"; text: qsTr("Deselect all"); onClicked: page._tickAll(false) }
        }
    }

    SimpleDialog {
        id: question

        // Cleared once it has run, so that a second click while the dialog fades deletes nothing more.
        property var action: null

        objectName: "certificatesDialog"
        applyText: qsTr("Delete")
        onCancel: close()
        onApply: {
            if (action)
                action();
            action = null;
            close();
        }
    }

    ShowInfoVimera {
        id: infoStrip
        anchors.bottom: parent.bottom
        lifetimeMs: 2200
    }

    Connections {
        target: SACertsModel

        function onPermitsInstalledListChanged() {
            page._listPermits();
        }

        function onShowDeletedCertPermInfo(info) {
            infoStrip.showInfo(info);
        }
    }
}
