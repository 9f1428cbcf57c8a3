import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// The markers as a table, for a wide panel.
MarkersPage {
    id: root

    readonly property int selectedRow: table.selection.count > 0 ? table.currentRow : -1

    function select(row) {
        table.selection.clear();
        table.selection.select(row);
        table.currentRow = row;
    }

    Keys.onDeletePressed: if (selectedRow >= 0) MarkersModel.btnMarkerDeleteClicked(selectedRow)

    component FigureCell: TableColumnDelegateVimera {
        horizontalAlignment: Text.AlignRight
        rightPadding: 8 * sf
        font.pixelSize: 16 * sf
    }

    QRVTableView {
        id: table
        objectName: "MarkersTable"
        anchors { left: parent.left; right: parent.right; top: root.titleBar.bottom; bottom: bar.top }
        focus: true
        model: MarkersModel
        rowDelegate: TableRowDelegate { height: Math.round(24 * sf) }
        onRowCountChanged: if (rowCount <= currentRow) selection.clear()

        TableViewColumn {
            title: qsTr("MARKER")
            role: "IndexRole"
            width: 84 * sf
            resizable: false
            delegate: Item {
                ImageColored {
                    anchors.centerIn: parent
                    width: height
                    height: 0.9 * parent.height
                    color: styleData.selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
                    source: styleData.value >= 1 && styleData.value <= root.maxMarkers
                            ? "qrc:/common/images/Markers/" + styles.paletteString + "/"
                              + (styleData.selected ? "Mark_hilight_" : "Mark_") + styleData.value + ".png"
                            : ""
                }
            }
        }
        TableViewColumn {
            title: qsTr("DISTANCE")
            role: "DistanceRole"
            width: 120 * sf
            delegate: FigureCell { text: root.distanceText(Number(styleData.value)) }
        }
        TableViewColumn {
            title: qsTr("BEARING")
            role: "PelengRole"
            width: 120 * sf
            delegate: FigureCell {}
        }
        TableViewColumn {
            title: qsTr("REV. BEARING")
            role: "ReversePelengRole"
            width: 120 * sf
            delegate: FigureCell {}
        }
        TableViewColumn {
            title: qsTr("LAT")
            role: "LatRole"
            width: 120 * sf
            delegate: MarkersLatEdit {
                latitude: styleData.value || ""
                row: styleData.row
                leftPadding: 6 * sf
                isSelected: styleData.selected
                onTouched: root.select(row)
            }
        }
        TableViewColumn {
            title: qsTr("LON")
            role: "LonRole"
            width: 120 * sf
            delegate: MarkersLonEdit {
                longitude: styleData.value || ""
                row: styleData.row
                leftPadding: 6 * sf
                isSelected: styleData.selected
                onTouched: root.select(row)
            }
        }
        TableViewColumn {
            width: 70 * sf
            delegate: TableButtonVimera {
                source: "qrc:/common/icons/Common/Location.svg"
                onClicked: MarkersModel.markerCenterMap(styleData.row)
            }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Row {
            x: 10
            spacing: 10

            BarButtonVimera {
                objectName: "setMarker"
                text: qsTr("Set")
                press: MarkersModel.btnPlacePressed
                enabled: table.rowCount < root.maxMarkers
                onClicked: MarkersModel.placeMarkerInCenter()
            }
            BarButtonVimera {
                visible: false
                text: qsTr("Move")
                press: MarkersModel.btnReplacePressed
                enabled: root.selectedRow >= 0
                onClicked: MarkersModel.btnReplacePressed = !MarkersModel.btnReplacePressed
            }
            BarButtonVimera {
                objectName: "deleteMarker"
                text: qsTr("Delete")
                enabled: root.selectedRow >= 0
                onClicked: {
                    MarkersModel.btnMarkerDeleteClicked(root.selectedRow);
                    table.selection.clear();
                }
            }
        }
    }
}
