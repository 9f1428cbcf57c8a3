import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"
import "../Components"

LogbookPage {
    id: page

    title: qsTr("Settings log")
    logbook: LogbookSettingsModel
    tableIsSplitOnPages: true

    // A view takes its roles once, so the table is built anew for each page of snapshots.
    Loader {
        id: loader
        anchors.fill: parent

        sourceComponent: QRVTableView {
            objectName: "LogbookSettingsTable"
            model: page.logbook
            headerDelegate: HeaderCell { height: Math.round(48 * sf); columnCount: page.logbook.columnCount() }

            Component.onCompleted: {
                for (let i = 0; i < page.logbook.columnCount(); ++i) {
                    addColumn(column.createObject(this, {
                        role: "value" + i,
                        title: page.logbook.getColumnTitle(i).replace("\r", ""),
                        width: (i === 0 ? 520 : 200) * sf
                    }));
                }
            }
        }
    }

    Component {
        id: column

        Controls1.TableViewColumn {
            movable: false

            delegate: TableColumnDelegateVimera {
                id: cell

                readonly property bool isList: typeof styleData.value === "object" && styleData.value !== null
                readonly property string explanation: styleData.column === 0 && TooltipControllerObj.enabled
                                                      ? page.logbook.getTooltip(styleData.row) : ""

                leftPadding: 8 * sf
                text: typeof styleData.value === "string" ? styleData.value : ""
                ToolTip.visible: hover.hovered && explanation !== ""
                ToolTip.text: explanation

                HoverHandler { id: hover }

                Loader {
                    anchors { fill: parent; margins: 3 * sf }
                    active: cell.isList && styleData.value.length > 0

                    sourceComponent: ComboBoxVimera {
                        autoWidth: false
                        model: cell.isList ? styleData.value : []
                        onActivated: currentIndex = 0
                    }
                }
            }
        }
    }

    Connections {
        target: page.logbook

        function onResetTable() {
            loader.active = false;
            loader.active = true;
        }
    }
}
