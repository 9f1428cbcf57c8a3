import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// A column of buttons that bring the row's place to the centre of the chart.
TableViewColumn {
    id: column

    signal located(int row)

    width: 30 * sf
    resizable: false
    movable: false
    delegate: TableButtonVimera {
        objectName: "locate" + styleData.row
        visible: column.role === "" || styleData.value === true
        source: "qrc:/common/icons/Common/Location.svg"
        onClicked: column.located(styleData.row)
    }
}
