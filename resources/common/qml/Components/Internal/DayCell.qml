import QtQuick 2.15
import "Dates.js" as Dates

// One day of a calendar. What is declared inside is drawn under its number.
Rectangle {
    id: cell

    property PickerLook look: null
    property bool marked: false
    property alias fontSize: number.font.pixelSize
    readonly property date day: styleData.date
    readonly property bool inMonth: styleData.visibleMonth
    // Depends on `visible` so that a calendar shown again after midnight marks the new day.
    readonly property bool isToday: visible && inMonth && Dates.dayKey(day) === Dates.dayKey(new Date())

    signal picked()

    objectName: inMonth ? "day" + Dates.dateText(day) : ""
    color: isToday ? look.colorNowDateBackground : look.colorBackground
    border.color: look.colorGrid

    BoldText {
        id: number
        z: 1
        anchors.centerIn: parent
        text: cell.day.getDate()
        font.bold: cell.isToday || cell.marked
        color: !cell.inMonth ? cell.look.colorAnotherMonthText
             : cell.marked ? cell.look.colorSelectedText
             : cell.look.colorCommonText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (cell.inMonth)
                cell.picked();
        }
    }
}
