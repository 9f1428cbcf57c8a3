import QtQuick 2.15
import "../Components"
import "../Components/RangePicker"

GallerySection {
    title: "Pickers"

    Calendars {
        isTime: true
        Component.onCompleted: {
            setStartDateFromString("12.03.2024", "08:30");
            setStopDateFromString("21.03.2024", "");
        }
    }

    CalendarVimera { isTime: true }
    MyClockSeconds { height: 340 * sf; Component.onCompleted: setStartTime(14, 25, 40) }
}
