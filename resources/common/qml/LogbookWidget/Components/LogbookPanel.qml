import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/RangePicker"

// The logbook: one table page at a time between a title bar and a bar with the period and the page's actions.
// Its states are "NORMAL", "TABLE_SETTINGS", "EXPORT" and, while a page shows a row's details, "LOPS".
Rectangle {
    id: panel

    // Each a `text` and a `page` in `pagesFolder`; the first is loaded at the start.
    property var pages: []
    property url pagesFolder
    // The small edition shows only its first page, and leaves out the track distance and the paging.
    property bool compact: false

    readonly property LogbookPage page: loader.item as LogbookPage
    readonly property bool updating: LogbookModel.isBusy || (page !== null && page.updating)
    readonly property bool isNormal: state === "NORMAL"
    property bool _exporting: false

    function refresh() {
        if (page && page.logbook && visible)
            page.refresh(period.startSecondsSinceEpoch, period.stopSecondsSinceEpoch, interval.currentValue);
    }

    function _takePeriodOfPage() {
        if (!page.logbook)
            return;
        period.setRangeFromSeconds(Number(page.logbook.getFrom()) / 1000, Number(page.logbook.getTo()) / 1000);
        interval.currentIndex = Math.max(0, interval.indexOfValue(page.logbook.getOffset() / 1000));
        if (compact || !page.objectsShown)
            refresh();
    }

    function _openPicker() {
        pickerLoader.active = compact;
        const picker = compact ? pickerLoader.item : sdkView.openComponentAsModal(pickerComponent);
        picker.setStartDateFromString(period.startDate, period.startTime);
        picker.setStopDateFromString(period.stopDate, period.stopTime);
    }

    function _closePicker() {
        if (compact)
            pickerLoader.active = false;
        else
            sdkView.closeComponentAsModal();
    }

    color: styles.bottomWidget.colorBackground
    state: _exporting ? "EXPORT"
         : page && page.showsSettings ? "TABLE_SETTINGS"
         : page && page.showsDetails ? "LOPS" : "NORMAL"
    states: [State { name: "NORMAL" }, State { name: "TABLE_SETTINGS" }, State { name: "EXPORT" }, State { name: "LOPS" }]

    onVisibleChanged: {
        LogbookModel.onWidgetVisibilityChanged(visible);
        refresh();
    }
    Component.onCompleted: {
        LogbookModel.onWidgetVisibilityChanged(visible);
        loader.active = true;
    }

    PanelTitleBar {
        id: topBar
        title: panel.page ? panel.page.title : qsTr("Logbook")

        ComboBoxVimera {
            id: pageSelector
            objectName: "logbookPageSelector"
            anchors.verticalCenter: parent.verticalCenter
            visible: !panel.compact && !panel._exporting
            model: panel.pages
            textRole: "text"
        }

        ShareControl {
            objectName: "logbookShare"
            anchors.verticalCenter: parent.verticalCenter
            height: 28 * sf
            visible: !panel._exporting
            chatVisible: false
            onUsbExportClicked: panel._exporting = true
        }
    }

    Loader {
        id: loader
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
        active: false
        enabled: panel.compact || !panel.updating
        source: panel.pagesFolder + (panel._exporting ? "Export" : panel.pages[Math.max(0, pageSelector.currentIndex)].page) + ".qml"
        onLoaded: panel._takePeriodOfPage()
    }

    Rectangle {
        id: progress
        objectName: "logbookProgress"
        anchors.bottom: bottomBar.top
        width: parent.width / 4
        height: 4 * sf
        visible: panel.updating
        color: styles.bottomWidget.colorControlTextHighlited

        NumberAnimation on x {
            running: progress.visible
            loops: Animation.Infinite
            from: 0
            to: panel.width - progress.width
            duration: 1200
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(46 * sf)
        color: styles.bottomWidget.colorBarBackground

        Row {
            x: 8 * sf
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14 * sf

            BarButtonVimera {
                objectName: "logbookUpdate"
                visible: panel.isNormal
                enabled: !panel.updating
                text: qsTr("Update")
                onClicked: panel.refresh()
            }

            BarButtonVimera {
                objectName: "logbookShowOnChart"
                visible: panel.isNormal && panel.page !== null && panel.page.canShowObjects
                enabled: !panel.updating
                text: panel.page && panel.page.objectsShown ? qsTr("Hide") : qsTr("Show on ENC")
                onClicked: panel.page.objectsShown ? panel.page.hideObjects() : panel.page.showObjects()
            }

            BarButtonVimera {
                objectName: "logbookSettings"
                visible: panel.page !== null && panel.page.hasSettings
                text: panel.state === "TABLE_SETTINGS" ? qsTr("Back to table") : qsTr("Settings")
                onClicked: panel.page.showsSettings = !panel.page.showsSettings
            }

            DistanceButton {
                visible: !panel.compact && panel.isNormal && panel.page !== null && panel.page.logbook === LogbookTrackModel
                enabled: !panel.updating
            }

            PagesControl {
                visible: !panel.compact && panel.page !== null && panel.page.tableIsSplitOnPages
            }

            BarButtonVimera {
                objectName: "logbookExport"
                visible: panel._exporting
                enabled: !LogbookModel.isBusy
                text: qsTr("Export")
                onClicked: panel.page.processExport()
            }

            BarButtonVimera {
                objectName: "logbookBack"
                visible: panel._exporting || panel.state === "LOPS"
                text: panel._exporting ? qsTr("Back to table") : qsTr("Back")
                onClicked: {
                    panel.page.back();
                    panel._exporting = false;
                }
            }
        }

        Row {
            anchors { right: parent.right; rightMargin: 12 * sf; verticalCenter: parent.verticalCenter }
            spacing: 14 * sf
            visible: panel.isNormal
            enabled: !panel.updating

            CalendarRangeLabel {
                id: period
                objectName: "logbookPeriod"
                height: 36 * sf
                isTime: true
                onClicked: panel._openPicker()
            }

            ComboBoxVimera {
                id: interval
                objectName: "logbookInterval"
                anchors.verticalCenter: parent.verticalCenter
                width: 100 * sf
                visible: panel.page !== null && panel.page.hasInterval
                textRole: "text"
                valueRole: "seconds"
                model: [
                    { text: qsTr("As is"), seconds: 0 },
                    { text: qsTr("1 h"), seconds: 3600 },
                    { text: qsTr("30 min"), seconds: 1800 },
                    { text: qsTr("15 min"), seconds: 900 },
                    { text: qsTr("10 min"), seconds: 600 },
                    { text: qsTr("1 min"), seconds: 60 },
                    { text: qsTr("30 sec"), seconds: 30 },
                    { text: qsTr("10 sec"), seconds: 10 },
                    { text: qsTr("5 sec"), seconds: 5 }
                ]
                onActivated: panel.refresh()
            }
        }
    }

    Loader {
        id: pickerLoader
        anchors { right: parent.right; bottom: bottomBar.top; margins: 4 * sf }
        active: false
        visible: panel.isNormal
        sourceComponent: pickerComponent
    }

    Component {
        id: pickerComponent

        Calendars {
            objectName: "logbookPicker"
            width: Math.min(implicitWidth, panel.width - 8 * sf)
            isTime: true
            onCancelClick: panel._closePicker()
            onAcceptClick: {
                // The last minute belongs to the period whole.
                period.setRangeFromSeconds(startSecondsSinceEpoch, stopSecondsSinceEpoch + 59);
                panel.refresh();
                panel._closePicker();
            }
        }
    }
}
