import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"

// A table of LogbookTableColumns that fills its width, and follows its model's `selectRow`.
QRVTableView {
    id: table

    // The role under whose value the rows are grouped; empty for none.
    property string sectionRole: "dateRole"

    readonly property real stretch: {
        let wanted = 0;
        for (let i = 0; i < columnCount; ++i)
            wanted += getColumn(i).visible ? getColumn(i).wantedWidth : 0;
        return wanted > 0 ? Math.max(1, (width - 24 * sf) / wanted) : 1;
    }

    function selectOnly(row) {
        selection.clear();
        currentRow = row;
        if (row >= 0)
            selection.select(row);
    }

    function isOn(key) {
        return model.visibilityColumns[key] === true;
    }

    section.property: sectionRole
    section.delegate: Rectangle {
        width: table.flickableItem.contentWidth > table.width ? table.flickableItem.contentWidth : table.width
        height: Math.round(26 * sf)
        color: styles.bottomWidget.colorBackground

        LabelVimera {
            x: table.flickableItem.contentX + 8 * sf
            height: parent.height
            text: section
            font.pixelSize: 14 * sf
        }
    }

    headerDelegate: HeaderCell {
        readonly property QtObject column: styleData.column >= 0 ? table.getColumn(styleData.column) : null
        readonly property string explanation: column && column.tooltipId >= 0 && TooltipControllerObj.enabled
                                              ? TooltipControllerObj.getAbbrevStr(column.tooltipId) : ""

        columnCount: table.columnCount
        ToolTip.visible: styleData.containsMouse && explanation !== ""
        ToolTip.text: explanation
    }

    Connections {
        target: table.model
        ignoreUnknownSignals: true

        function onSelectRow(row) {
            table.selectOnly(row);
            if (row >= 0)
                table.positionViewAtRow(row, ListView.Center);
        }

        function onModelReset() { table.selectOnly(-1); }
    }
}
