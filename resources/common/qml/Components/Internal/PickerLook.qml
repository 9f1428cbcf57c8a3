import QtQuick 2.15

// The colours and arrows of a picker, which a page may override on `Calendars`.
Item {
    property int palette: sdkView.palette

    property color colorStartDate: styles.calendarWidget.colorSelectedBackground
    property color colorStopDate: styles.calendarWidget.colorSelectedBackground
    property color colorSelectedBackground: styles.calendarWidget.colorSelectedBackground
    property color colorHeaderBackground: styles.calendarWidget.colorSelectedBackground
    property color colorBetweenData: styles.calendarWidget.colorBetweenBackground
    property color colorGrid: styles.calendarWidget.colorBorder
    property color colorHeaderText: styles.calendarWidget.colorHeadText
    property color colorAnotherMonthText: styles.calendarWidget.colorAnotherMonthText
    property color colorSelectedText: styles.calendarWidget.colorSelectedText
    property color colorCommonText: styles.calendarWidget.colorCommonText
    property color colorDayOfWeekText: styles.calendarWidget.colorDayOfWeekText
    property color colorBackground: styles.calendarWidget.colorBackground
    property color colorDayOfWeekBackground: styles.calendarWidget.colorDayOfWeekBackground
    property color colorNowDateBackground: styles.calendarWidget.colorNowDateBackground
    property color colorFooterBackground: styles.calendarWidget.colorBottomMenuBackground
    property color textColor: styles.calendarWidget.colorBottomMenuDateText
    property color colorClockTimeSelected: "white"
    property color colorClockTimeUnselected: "gray"

    property url urlLeftArrow: _imageFolder + "/arrow_left.png"
    property url urlRightArrow: _imageFolder + "/arrow_right.png"
    property url urlFullRightArrow: _imageFolder + "/fullArrowRight.png"

    readonly property string _imageFolder: "qrc:/common/images/RangePicker/"
                                           + (["Day", "Dusk", "Night"][palette] || "Day")
}
