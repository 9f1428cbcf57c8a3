import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/ComponentStyle"

// The cells and features of the pick report, each with a summary and a button that shows it on the chart.
Rectangle {
    id: root

    readonly property int _nameRole: 257
    readonly property int _aliasRole: 258

    function textOf(index, role) {
        return (index && ObjectTreeModel.data(index, role)) || "";
    }

    function openFeatures() {
        const objects = ObjectTreeModel.getObjectsNodeIndex();
        tree.expand(objects);
        for (let row = 0; row < ObjectTreeModel.rowCount(objects); ++row)
            tree.expand(ObjectTreeModel.index(row, 0, objects));
    }

    component RowText: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: fontBold.name
        font.bold: true
        font.pixelSize: 12 * sf
    }

    color: styles.bottomWidget.colorBackground
    Component.onCompleted: openFeatures()

    Connections {
        target: ObjectTreeModel

        // After the view has heard of the reset too.
        function onModelReset() { Qt.callLater(root.openFeatures); }
    }

    TreeView {
        id: tree
        objectName: "objectTree"
        anchors.fill: parent
        model: ObjectTreeModel
        selection: ItemSelectionModel { model: ObjectTreeModel }
        backgroundVisible: false
        frameVisible: false
        headerVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        flickableItem.boundsBehavior: Flickable.StopAtBounds
        style: TreeViewVimeraStyle {}
        rowDelegate: TableRowDelegate { height: Math.round(34 * sf) }

        onDoubleClicked: {
            if (isExpanded(index))
                collapse(index);
            else
                expand(index);
            // Later, because the details replace this page.
            Qt.callLater(ObjectTreeModel.extendedInfoClicked, index);
        }

        TableViewColumn {
            role: "infoRole"
            width: root.width - frameColumn.width - 23
            delegate: Item {
                id: cell

                readonly property color ink: styleData.selected ? styles.tableWidget.colorTextHighlighted
                                                                : styles.tableWidget.colorText

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width

                    Row {
                        spacing: 5 * sf

                        RowText { id: name; text: root.textOf(styleData.index, root._nameRole); color: cell.ink }
                        RowText {
                            anchors.baseline: name.baseline
                            text: root.textOf(styleData.index, root._aliasRole)
                            color: cell.ink
                            opacity: 0.7
                            font.pixelSize: 10 * sf
                        }
                    }
                    RowText {
                        width: parent.width
                        visible: text !== ""
                        text: styleData.value || ""
                        color: cell.ink
                        font.family: fontSemiBold.name
                        font.weight: Font.Normal
                    }
                }
            }
        }

        TableViewColumn {
            id: frameColumn
            role: "highlightRole"
            width: 30 * sf
            delegate: TableButtonVimera {
                objectName: "highlight " + root.textOf(styleData.index, root._nameRole)
                visible: root.textOf(styleData.index, root._aliasRole) !== ""
                source: styleData.value ? "qrc:/common/icons/Common/Frame_full.svg"
                                        : "qrc:/common/icons/Common/Frame_off.svg"
                onClicked: {
                    tree.selection.setCurrentIndex(styleData.index, ItemSelectionModel.ClearAndSelect);
                    ObjectTreeModel.changeObjectHighlight(styleData.index);
                }
            }
        }
    }
}
