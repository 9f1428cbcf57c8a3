import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"

// Every target, one to a row. The marked row is that of the selected target, however it was selected.
QRVTableView {
    id: table

    property bool ascending: TargetsTableProxyModel.isSortAsc()

    readonly property int _selectedRow: TargetsTableModel.selectedRow
    // The text columns share what the buttons and the scroll bar leave.
    readonly property real columnUnit: Math.max(0.65 * sf, (width - 100 * sf) / 1395)
    // Smaller texts keep the buttons in view on a small screen.
    readonly property bool compact: columnUnit < 0.8 * sf

    function _markSelectedRow() {
        selection.clear();
        if (_selectedRow >= 0 && _selectedRow < rowCount)
            selection.select(_selectedRow);
    }

    function _openSettings(node) {
        sdkView.showBasementWidget("Settings", true);
        SettingsModel.changeNode(node);
    }

    component ButtonColumn: TableViewColumn {
        width: Math.round(42 * sf)
        movable: false
        resizable: false
    }

    model: TargetsTableProxyModel
    selectionMode: SelectionMode.NoSelection

    on_SelectedRowChanged: _markSelectedRow()
    onRowCountChanged: _markSelectedRow()
    onClicked: TargetsTableModel.selectTargetFromTable(row)
    Component.onCompleted: _markSelectedRow()

    headerDelegate: HeaderCell {
        readonly property bool sortable: styleData.column >= 1 && styleData.column <= 6
        readonly property bool sorted: styleData.column === TargetsTableProxyModel.sortColumn
        // The view keeps a translucent twin of each header for dragging, which sees the same presses.
        readonly property bool pressed: styleData.pressed && !!parent && parent.opacity === 1

        objectName: "targetsHeader" + styleData.column
        columnCount: table.columnCount
        titleSize: (table.compact ? 12 : 16) * sf
        titleIndent: (table.compact ? 4 : 8) * sf

        onPressedChanged: {
            if (pressed && sortable) {
                TargetsTableProxyModel.setSortColumn(styleData.column);
                table.ascending = TargetsTableProxyModel.isSortAsc();
            }
        }

        ImageColored {
            anchors { right: parent.right; rightMargin: 6 * sf; verticalCenter: parent.verticalCenter }
            width: 14 * sf
            height: width
            visible: parent.sortable
            opacity: parent.sorted ? 1 : 0.4
            rotation: parent.sorted && !table.ascending ? 180 : 0
            source: parent.sorted ? "qrc:/common/images/TargetsTable/Sort.png"
                                  : "qrc:/common/images/TargetsTable/Sort_default.png"
            color: styles.tableWidget.colorHeaderText
        }
    }

    TextColumn { title: qsTr("№"); role: "NumberRole"; share: 115 }
    TextColumn { title: qsTr("NAME"); role: "NameRole"; share: 200 }
    TextColumn { title: qsTr("CALL SIGN"); role: "CallSignRole"; share: 135 }
    TextColumn { title: qsTr("DIST"); role: "DistRole"; format: value => Format.distance(value, 1, "") }
    TextColumn { title: qsTr("BRG"); role: "BrgRole"; share: 80; format: value => Format.course(value) }
    TextColumn { title: qsTr("CPA"); role: "CpaRole"; format: value => value < 0 ? "---" : Format.distance(value, 1) }
    TextColumn { title: qsTr("TCPA"); role: "TcpaRole"; share: 120 }
    TextColumn { title: qsTr("COG"); role: "CogRole"; share: 70; format: value => Format.course(value) }
    TextColumn { title: qsTr("SOG"); role: "SogRole"; share: 85; format: value => Format.speed(value) }
    TextColumn { title: qsTr("HDG"); role: "HdgRole"; share: 70; format: value => Format.course(value) }
    TextColumn { title: qsTr("LAT"); role: "LatRole"; share: 115 }
    TextColumn { title: qsTr("LON"); role: "LonRole"; share: 125 }
    TextColumn { title: qsTr("SOURCE"); role: "SourceRole"; share: 100 }

    ButtonColumn {
        role: "IndexRole"
        delegate: TableButtonVimera {
            objectName: "targetDetails" + styleData.row
            source: "qrc:/icons/info-circle.svg"
            enabled: !!model && model.HasDetailedInfoRole === true
            onClicked: TargetsTableModel.openTargetDetailedInfoPageByIndex(styleData.value)
        }
    }
    ButtonColumn {
        role: "IndexRole"
        delegate: TableButtonVimera {
            objectName: "targetCenter" + styleData.row
            source: "qrc:/icons/geo-alt.svg"
            onClicked: TargetsTableModel.centerOnTarget(styleData.value)
        }
    }
    ButtonColumn {
        role: "SourceRole"
        visible: TargetsTableModel.aisMessagesLogicEnabled
        delegate: TableButtonVimera {
            source: "qrc:/icons/send.svg"
            enabled: styleData.value === "AIS" || styleData.value === "АИС"
            onClicked: table._openSettings("AisSend")
        }
    }
    ButtonColumn {
        role: "HasUnreadMessageRole"
        visible: TargetsTableModel.aisMessagesLogicEnabled
        delegate: TableButtonVimera {
            source: "qrc:/icons/envelope.svg"
            enabled: styleData.value === true
            onClicked: table._openSettings("AisMessages")
        }
    }
}
