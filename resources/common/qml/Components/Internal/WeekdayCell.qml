import QtQuick 2.15
import "Dates.js" as Dates

Rectangle {
    id: cell

    property PickerLook look: null

    color: look.colorDayOfWeekBackground

    BoldText {
        anchors.centerIn: parent
        text: Dates.dayName(styleData.dayOfWeek)
        font.pixelSize: 14 * sf
        color: cell.look.colorDayOfWeekText
    }
}
