import QtQuick 2.15
import "qrc:/common/qml/Components"

// Asks, over the window, for a date and a time of day.
Item {
    id: picker

    property var _accept: null

    // `shown` is a time as the tables write it, with the date in `dateFormat`; `accept` gets seconds since the epoch.
    function ask(shown, dateFormat, earliestSeconds, accept) {
        _accept = accept;
        const calendar = sdkView.openComponentAsModal(calendarComponent);
        const time = Date.fromLocaleString(Qt.locale(), shown, dateFormat + " hh:mm");
        calendar.clear();
        if (!isNaN(time.getTime())) {
            calendar.setDate(time.getDate(), time.getMonth(), time.getFullYear());
            calendar.setTime(time.getHours(), time.getMinutes());
        }
        calendar.minDateSeconds = earliestSeconds;
    }

    function _take(seconds) {
        sdkView.closeComponentAsModal();
        _accept(seconds);
    }

    Component {
        id: calendarComponent

        CalendarVimera {
            isTime: true
            onAcceptClick: picker._take(getSecondsScienceEpoch())
            onCancelClick: sdkView.closeComponentAsModal()
        }
    }
}
