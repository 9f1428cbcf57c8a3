import QtQuick 2.15
import "qrc:/common/qml/Components"

// Asks, over the dimmed page, for a date and a time of day.
Rectangle {
    id: picker

    property var _accept: null

    // `shown` is a time as the tables write it, with the date in `dateFormat`; `accept` gets seconds since the epoch.
    function ask(shown, dateFormat, earliestSeconds, accept) {
        _accept = accept;
        visible = true;
        const calendar = loader.item;
        const time = Date.fromLocaleString(Qt.locale(), shown, dateFormat + " hh:mm");
        if (!isNaN(time.getTime())) {
            calendar.setDate(time.getDate(), time.getMonth(), time.getFullYear());
            calendar.setTime(time.getHours(), time.getMinutes());
        }
        calendar.minDateSeconds = earliestSeconds;
    }

    anchors.fill: parent
    visible: false
    color: "#80000000"

    MouseArea { anchors.fill: parent }

    Loader {
        id: loader
        anchors.centerIn: parent
        active: picker.visible
        sourceComponent: CalendarVimera {
            isTime: true
            onCancelClick: picker.visible = false
            onAcceptClick: {
                picker._accept(getSecondsScienceEpoch());
                picker.visible = false;
            }
        }
    }
}
