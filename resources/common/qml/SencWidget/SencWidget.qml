import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/LogbookWidget/Components" as Logbook
import "Modes.js" as Modes

// The chart-management panel: a title bar over the page of the current mode.
Rectangle {
    id: sencWidget

    property int mode: Modes.Collection

    readonly property var _pages: [
        { file: "ENCS_Page", title: qsTr("Charts collection") },
        { file: "Install_Enc_Page", title: qsTr("Install ENC") },
        { file: "Install_Permit_page", title: qsTr("Install permits") },
        { file: "Install_Cert_page", title: qsTr("Install certificate") },
        { file: "InstallResultPage", title: qsTr("Installation logbook") },
        { file: "ReportPage", title: qsTr("ENC Update Status Report") },
        { file: "AllEncUpadteList" },
        { file: "EncUpdateInfoPage" }
    ]

    objectName: "sencWidget"
    color: styles.bottomWidget.colorBackground

    Logbook.PanelTitleBar {
        id: titleBar
        title: _pages[mode].title || SencUpdateListModel.cellName()

        BarButtonVimera {
            objectName: "sencReport"
            anchors.verticalCenter: parent.verticalCenter
            height: 28 * sf
            visible: mode === Modes.Collection
            source: "qrc:/icons/file-earmark-text.svg"
            ToolTip.visible: hovered
            ToolTip.text: _pages[Modes.Report].title
            onClicked: {
                mode = Modes.Report;
                SencModel.btnReportClicked(false);
            }
        }

        ShareControl {
            anchors.verticalCenter: parent.verticalCenter
            width: 2 * height + 5
            height: 26 * sf
            visible: mode === Modes.Journal || (mode === Modes.Report && !SencModel.isReportLoading)
            chatVisible: false
            onUsbExportClicked: {
                opened = false;
                loader.item.processExport();
            }
        }
    }

    Loader {
        id: loader
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        source: _pages[mode].file + ".qml"
    }

    Connections {
        target: loader.item

        function onModeRequested(next) {
            mode = next;
        }
    }

    ShowInfoVimera {
        id: infoLine
        objectName: "sencInfo"
        anchors { bottom: parent.bottom; bottomMargin: loader.item ? loader.item.barHeight + 1 : 0 }
        target: SencModel
    }

    Connections {
        target: SencModel

        function onReportReceived(isValidReport) {
            if (!isValidReport)
                infoLine.showInfo(qsTr("The report could not be compiled."));
        }
    }

    Connections {
        target: JournalModel

        function onExportFinished(result) {
            infoLine.showInfo(result ? qsTr("Export was successful") : qsTr("An error occurred while exporting."));
        }
    }
}
