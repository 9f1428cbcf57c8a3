import QtQuick 2.15
import ".."
import "../Internal"
import "../Internal/Dates.js" as Dates

// Asks for one date, which is picked in a calendar over the window.
FormDialog {
    id: dialog

    readonly property alias rangeLabel: field
    property var target: null
    property real secondsSinceEpoche: Dates.seconds(new Date())

    function _takeDate() {
        field.text = target.stringDateSelected;
        secondsSinceEpoche = target.getSecondsScienceEpoch();
        sdkView.closeComponentAsModal();
    }

    width: 400
    height: 200
    titleSize: 18

    fields: TextEditVimera {
        id: field
        objectName: "dialogField"
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        readOnly: true
        text: Dates.dateText(new Date())

        MouseArea {
            anchors.fill: parent
            onClicked: {
                dialog.target = sdkView.openComponentAsModal(calendar);
                dialog.target.setDateFromString(field.text);
            }
        }
    }

    Component {
        id: calendar

        CalendarVimera {
            width: 450 * sf
            height: 300 * sf
            onAcceptClick: dialog._takeDate()
            onDoubleClick: dialog._takeDate()
            onCancelClick: sdkView.closeComponentAsModal()
        }
    }
}
