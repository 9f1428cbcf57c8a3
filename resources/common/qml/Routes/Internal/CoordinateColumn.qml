import QtQuick 2.15
import QtQuick.Controls 1.4

// A column of editable latitudes ("latRole") or longitudes ("lonRole").
TableViewColumn {
    id: column

    signal entered(int row, string entry)
    signal focused(int row)

    title: role === "latRole" ? qsTr("LAT") : qsTr("LON")
    width: 120 * sf
    delegate: Cell {
        CoordinateField {
            objectName: column.role + styleData.row
            isLatitude: column.role === "latRole"
            value: styleData.value || ""
            onFocused: column.focused(styleData.row)
            onEntered: column.entered(styleData.row, entry)
        }
    }
}
