import QtQuick 2.15
import "qrc:/common/qml/Components"

// The update status report.
SencPage {
    id: page

    property bool isReportFull: false

    function processExport() {
        exportDialog.open();
    }

    function _takeReport() {
        report.text = SencModel.getReportHtml();
        isReportFull = SencModel.isReportFull();
        view.contentY = 0;
    }

    busy: SencModel.isReportLoading
    Component.onCompleted: _takeReport()

    actions: BarButtonVimera {
        objectName: "reportType"
        enabled: !page.busy
        text: page.isReportFull ? qsTr("Short") : qsTr("Full")
        onClicked: SencModel.btnReportClicked(!page.isReportFull)
    }

    ScrollingPage {
        id: view
        anchors.fill: parent
        padding: 16 * sf
        enabled: !page.busy && !exportDialog.visible

        Text {
            id: report
            objectName: "reportText"
            width: view.availableWidth
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.family: fontSemiBold.name
            font.pixelSize: 14 * sf
            color: styles.bottomWidget.colorText
        }
    }

    ExportDialog {
        id: exportDialog
        onChosen: SencModel.exportReport(directory)
    }

    Connections {
        target: SencModel

        function onReportReceived(isValidReport) {
            if (isValidReport)
                page._takeReport();
        }
    }
}
