import QtQuick 2.15
import "qrc:/common/qml/Components"

// A column of buttons that centre the chart on their row's record.
LogbookTableColumn {
    id: column

    property bool active: false

    signal centerRequested(int row)

    span: 44
    resizable: false

    delegate: TableButtonVimera {
        objectName: "centerButton" + styleData.row
        source: "qrc:/icons/geo-alt.svg"
        enabled: column.active
        onClicked: {
            column.__view.selectOnly(styleData.row);
            column.centerRequested(styleData.row);
        }
    }
}
