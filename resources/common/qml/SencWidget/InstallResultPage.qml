import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/RangePicker"

// The installation journal for a period.
SencPage {
    id: page

    function processExport() {
        if (!JournalModel.isBusy)
            exportDialog.open();
    }

    function _showPeriod(startSeconds, stopSeconds) {
        period.setRangeFromSeconds(startSeconds, stopSeconds);
        JournalModel.refresh(period.startSecondsSinceEpoch.toFixed(0), period.stopSecondsSinceEpoch.toFixed(0));
    }

    busy: JournalModel.isBusy

    Component.onCompleted: {
        const now = new Date();
        _showPeriod(new Date(now.getFullYear(), 0, 1) / 1000, Math.ceil(now / 1000));
    }

    actions: CalendarRangeLabel {
        id: period
        objectName: "journalPeriod"
        isTime: true
        enabled: !JournalModel.isBusy
        onClicked: {
            const picker = sdkView.openComponentAsModal(pickerComponent);
            picker.setStartDateFromString(startDate, startTime);
            picker.setStopDateFromString(stopDate, stopTime);
        }
    }

    PlainList {
        objectName: "journalList"
        anchors.fill: parent
        model: JournalModel
        section.property: "dateRole"

        section.delegate: Rectangle {
            width: page.width
            height: Math.round(28 * sf)
            color: styles.tableWidget.colorSectionBackground

            LineText {
                anchors.fill: parent
                text: section
                color: styles.bottomWidget.colorTitleText
                font.family: fontBold.name
                font.bold: true
            }
        }

        delegate: StripedRow {
            selectable: false

            LineText { width: parent.width; text: resultRole }
        }
    }

    ExportDialog {
        id: exportDialog
        onChosen: JournalModel.exportInstallResults(directory)
    }

    Component {
        id: pickerComponent

        Calendars {
            isTime: true
            onCancelClick: sdkView.closeComponentAsModal()
            onAcceptClick: {
                // The last minute belongs to the period whole.
                page._showPeriod(startSecondsSinceEpoch, stopSecondsSinceEpoch + 59);
                sdkView.closeComponentAsModal();
            }
        }
    }
}
