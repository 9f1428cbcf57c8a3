import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format
import "qrc:/common/qml/Components"

// Everything that one target tells, in the operator's units.
QRVTableView {
    id: table

    function _withUnit(value, unitKind) {
        const number = Number(value);
        switch (unitKind) {
        case "0": return Format.course(number);
        case "1": return Format.speed(number, 2);
        case "2": return value + " " + helpMethods.unitVesselRotation();
        case "3": return helpMethods.checkMetersDistanceRead(number).toFixed(2) + " " + helpMethods.unitSmallDistanceLabel();
        case "4": return Format.distance(number, 2);
        default: return value;
        }
    }

    function _show(entries) {
        const topRow = rowAt(0, Math.round(33 * sf));
        rows.clear();
        for (const entry of entries) {
            // A name or a destination may itself hold semicolons.
            const parts = entry.split(";");
            if (parts.length >= 3) {
                rows.append({ name: parts[0] || qsTr("No data"),
                              value: _withUnit(parts.slice(1, -1).join(";"), parts[parts.length - 1]) || qsTr("No data") });
            }
        }
        if (topRow > 0)
            positionViewAtRow(topRow, ListView.Beginning);
    }

    readonly property Connections _source: Connections {
        target: TargetsTableModel

        function onTargetDetailedInfoChanged(info) { table._show(info); }
    }

    model: ListModel { id: rows }
    selectionMode: SelectionMode.NoSelection
    itemDelegate: AisTableColumnDelegate {}

    onVisibleChanged: {
        if (!visible)
            rows.clear();
    }

    TableViewColumn { title: qsTr("PARAMETR"); role: "name"; width: 300 * sf; movable: false }
    TableViewColumn { title: qsTr("VALUE"); role: "value"; width: Math.max(200 * sf, table.width - 330 * sf); movable: false }
}
