import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Routes/Internal"

// The times of arrival and departure at each waypoint of the edited route.
RoutePage {
    id: page

    function _stayText(seconds) {
        const minutes = Math.floor(seconds / 60);
        return [Math.floor(minutes / 1440), Math.floor(minutes / 60) % 24, minutes % 60]
            .map(part => String(part).padStart(2, "0")).join(" ");
    }

    function _staySeconds(text) {
        const [days, hours, minutes] = text.split(" ").map(Number);
        return days * 86400 + hours * 3600 + minutes * 60;
    }

    function _askForDeparture(row, shown) {
        const arrivalMinute = Math.floor(RoutesEditModel.getEtaSeconds(row) / 60) * 60;
        picker.ask(shown, "dd.MM.yyyy", arrivalMinute, time => RoutesEditModel.wpDataNewValue([row], "EtdRole", time));
    }

    title: qsTr("Schedule planning")

    content: RouteTable {
        id: table
        objectName: "RouteScheduleTable"
        model: RoutesEditModel

        LocationColumn { onLocated: RoutesEditModel.wpCenterMap(row) }
        TableViewColumn { role: "indexRole"; title: qsTr("№"); width: 36 * sf }
        TableViewColumn { role: "nameRole"; title: qsTr("WP NAME"); width: 200 * sf }
        TableViewColumn { role: "EtaRole"; title: qsTr("ETA"); width: 150 * sf }
        TableViewColumn {
            role: "StayTimeRole"
            title: qsTr("STAY TIME\ndd hh mm")
            width: 100 * sf
            delegate: Cell {
                ValueField {
                    objectName: "stayTime" + styleData.row
                    readOnly: styleData.row === 0
                    inputMask: readOnly ? "" : "00 00 00;0"
                    shown: readOnly ? "-- -- --" : page._stayText(Number(styleData.value) || 0)
                    onInputMaskChanged: text = shown
                    onFocused: table.include(styleData.row)
                    onEntered: RoutesEditModel.wpDataNewValue([styleData.row], "StayTimeRole", page._staySeconds(entry))
                }
            }
        }
        TableViewColumn {
            role: "EtdRole"
            title: qsTr("ETD")
            width: 150 * sf
            delegate: Cell {
                ToggleLabel {
                    objectName: "departure" + styleData.row
                    enabled: styleData.row < table.rowCount - 1
                    text: styleData.value || ""
                    onClicked: page._askForDeparture(styleData.row, text)
                }
            }
        }
    }
    exits: BackButton {}

    TimePicker { id: picker }

    Connections {
        target: RoutesEditModel

        function onSelectWp(index) { table.selectOnly(index); }
    }
}
