import QtQuick 2.15
import "Internal"
import "Internal/Dates.js" as Dates

// Shows a chosen period; the page opens the picker on `clicked`.
Item {
    id: control

    property string startDate: "18.10.2022"
    property string stopDate: "30.10.2022"
    property string startTime: "00:00"
    property string stopTime: "23:59"
    property bool isTime: false
    property real startSecondsSinceEpoch: 0
    property real stopSecondsSinceEpoch: 0
    property alias palette: colors.palette
    property alias urlFullRightArrow: colors.urlFullRightArrow

    signal clicked()

    function setRangeFromSeconds(start, stop) {
        setStartDateTime(new Date(start * 1000));
        setStopDateTime(new Date(stop * 1000));
    }

    function setStartDateTime(date) {
        startDate = Dates.dateText(date);
        startTime = Dates.timeText(date.getHours(), date.getMinutes());
        startSecondsSinceEpoch = Dates.seconds(date);
    }

    function setStopDateTime(date) {
        stopDate = Dates.dateText(date);
        stopTime = Dates.timeText(date.getHours(), date.getMinutes());
        stopSecondsSinceEpoch = Dates.seconds(date);
    }

    implicitWidth: 190 * sf
    implicitHeight: 30 * sf
    opacity: enabled ? 1 : 0.5

    PickerLook { id: colors }

    Row {
        anchors.centerIn: parent

        BoldText {
            width: 80 * sf
            height: control.height
            text: control.startDate + (control.isTime ? "\n" + control.startTime : "")
            color: styles.bottomWidget.colorTitleText
        }

        Image {
            width: 30 * sf
            height: control.height
            source: colors.urlFullRightArrow
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        BoldText {
            width: 80 * sf
            height: control.height
            text: control.stopDate + (control.isTime ? "\n" + control.stopTime : "")
            color: styles.bottomWidget.colorTitleText
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.clicked()
    }
}
