import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/ComponentStyle"

// Every display group, as three trees of tick boxes. A click changes the chart at once.
Rectangle {
    id: panel

    property bool isOpen: false
    property int currentTab: 0

    signal saveClicked()
    signal cancelClicked()

    function showTree() {
        if (isOpen)
            ChartObjectsModel.selectDisplayGroupTree(currentTab)
    }

    visible: isOpen
    color: styles.bottomWidget.colorBackground
    onIsOpenChanged: showTree()
    onCurrentTabChanged: showTree()

    Item {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 16 * sf }
        width: Math.min(parent.width - 32 * sf, 760 * sf)

        Row {
            id: tabs
            spacing: 2 * sf

            Repeater {
                model: [qsTr("Standard"), qsTr("Other"), qsTr("Text")]

                TabButtonVimera {
                    objectName: "groupsTab" + index
                    width: 120 * sf
                    height: 30 * sf
                    text: modelData
                    isCurrentTab: index === panel.currentTab
                    onClicked: panel.currentTab = index
                }
            }
        }

        Row {
            anchors { right: parent.right; verticalCenter: tabs.verticalCenter }
            spacing: 10 * sf

            ButtonVimera { objectName: "groupsSave"; width: 90 * sf; text: qsTr("Save"); onClicked: panel.saveClicked() }
            ButtonVimera { objectName: "groupsCancel"; width: 90 * sf; text: qsTr("Cancel"); onClicked: panel.cancelClicked() }
        }

        TreeView {
            id: tree
            objectName: "groupsTree"
            anchors { top: tabs.bottom; topMargin: 8 * sf; bottom: parent.bottom; left: parent.left; right: parent.right }
            model: ChartObjectsModel.getDisplayGroupTreeModel()
            headerVisible: false
            selectionMode: SelectionMode.NoSelection
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
            style: TreeViewVimeraStyle {}
            onDoubleClicked: isExpanded(index) ? collapse(index) : expand(index)

            TableViewColumn {
                role: "dataRole"
                width: tree.viewport.width

                delegate: Item {
                    readonly property var group: styleData.value || [false, ""]

                    CheckBoxVimera {
                        objectName: "group " + text
                        x: 4 * sf
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * sf
                        ignoreClick: true
                        checked: group[0]
                        text: group[1]
                        textColor: styles.tableWidget.colorText
                        onClicked: tree.model.onGroupCheckboxClicked(styleData.index)
                    }
                }
            }
        }
    }
}
