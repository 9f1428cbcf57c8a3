import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// The number of bearing marks in a turn: one of the usual ones, or any that is typed.
RadarField {
    RadarValue { id: usual; key: RadarSettings.Radar_BearingPPR_list; isShared: true }
    RadarValue { id: marks; key: RadarSettings.Radar_BearingPPR; onValueChanged: Qt.callLater(box.showMarks) }

    ComboBoxVimera {
        id: box
        objectName: "radarMarks"

        function showMarks() {
            currentIndex = find(String(marks.number));
            displayText = String(marks.number);
        }

        function choose(text) {
            const number = parseInt(text);
            if (number > 0 && number !== marks.number) {
                radar.set(RadarSettings.Radar_BearingPPR_id, find(String(number)));
                radar.set(RadarSettings.Radar_BearingPPR, number);
            }
            Qt.callLater(showMarks);
        }

        width: parent.width
        autoWidth: false
        editable: true
        textValidator: RegExpValidator { regExp: /\d{0,5}/ }
        model: usual.value || []
        onActivated: choose(textAt(index))
        onAccepted: choose(displayText)
    }
}
