import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/RangePicker"
import "qrc:/common/qml/Settings/Form"

// The day or the period for which objects with dates are shown.
FormGroup {
    id: group

    readonly property int oneDate: 1
    readonly property int dateRange: 2
    readonly property string today: Qt.formatDate(new Date(), "dd.MM.yyyy")

    function fillEmptyDates() {
        if (type.stored === oneDate && !date.stored)
            date.save(today)
        else if (type.stored === dateRange && !(start.stored && end.stored))
            saveRange(today, today)
    }

    function saveRange(first, last) {
        start.save(first)
        end.save(last)
    }

    function pick() {
        if (type.stored === oneDate) {
            sdkView.openComponentAsModal(calendar).setDateFromString(date.stored)
        } else {
            const picker = sdkView.openComponentAsModal(rangePicker)
            picker.setStartDateFromString(start.stored)
            picker.setStopDateFromString(end.stored)
        }
    }

    store: Settings.Chart
    Component.onCompleted: fillEmptyDates()

    FormSetting { id: date; setting: ChartSettings.CHART_OBJECTS_VIEWING_DATE }
    FormSetting { id: start; setting: ChartSettings.CHART_OBJECTS_START_VIEWING_DATE }
    FormSetting { id: end; setting: ChartSettings.CHART_OBJECTS_END_VIEWING_DATE }

    FormChoice {
        id: type
        objectName: "viewingDateType"
        label: qsTr("Chart viewing date")
        setting: ChartSettings.CHART_OBJECTS_VIEW_TYPE
        options: [qsTr("Current date"), qsTr("Set date"), qsTr("Date range")]
        onChosen: group.fillEmptyDates()
    }

    FormRow {
        id: row
        visible: type.index > 0
        label: type.stored === group.oneDate ? qsTr("Date") : qsTr("Date period")

        TextEditVimera {
            objectName: "viewingDate"
            width: row.controlWidth
            readOnly: true
            text: type.stored === group.oneDate ? date.stored : start.stored + " - " + end.stored

            MouseArea { anchors.fill: parent; onClicked: group.pick() }
        }
    }

    Component {
        id: calendar

        CalendarVimera {
            onAcceptClick: {
                date.save(stringDateSelected)
                sdkView.closeComponentAsModal()
            }
            onDoubleClick: acceptClick()
            onCancelClick: sdkView.closeComponentAsModal()
        }
    }

    Component {
        id: rangePicker

        Calendars {
            onAcceptClick: {
                group.saveRange(startDateString, stopDateString)
                sdkView.closeComponentAsModal()
            }
            onCancelClick: sdkView.closeComponentAsModal()
        }
    }
}
