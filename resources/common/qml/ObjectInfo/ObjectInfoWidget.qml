import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// What the object inspector found: the report's tree, or the details of one of its rows.
Rectangle {
    id: root

    property int mode: ObjectTreeModel.widgetMode
    property string title: ""
    property string objName: ObjectTreeModel.extendedInfoObjectName

    readonly property int _treeMode: 0
    readonly property int _detailsMode: 1
    readonly property int _attributesPage: 0
    readonly property int _textPage: 1

    function goBack() {
        if (ObjectTableModel.mode !== _attributesPage) {
            ObjectTableModel.mode = _attributesPage;
            return;
        }
        ObjectTreeModel.extendedInfoObjectName = "";
        ObjectTreeModel.widgetMode = _treeMode;
    }

    component Title: BarLabelVimera {
        height: parent.height
        textFormat: Text.PlainText
        color: styles.bottomWidget.colorTitleText
    }

    color: styles.bottomWidget.colorBackground
    onModeChanged: if (mode === _treeMode) ObjectTableModel.mode = _attributesPage

    Rectangle {
        id: topBar
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Row {
            x: 10 * sf
            height: parent.height
            spacing: 10 * sf

            Title { text: root.objName; visible: text !== ""; font.pixelSize: 13 * sf }
            Title { text: root.title; visible: text !== ""; font.pixelSize: 20 * sf }
            Title { text: ObjectTreeModel.coordinates }
        }

        WidgetSpecButtons {
            anchors.right: parent.right
            anchors.rightMargin: 4
            height: parent.height
        }
    }

    Loader {
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
        source: ["TreePage.qml", "ExtendedInfoPage.qml", "ObjectInfoText.qml"][root.mode]
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? 24 * sf : 0
        visible: root.mode === root._detailsMode
        color: styles.bottomWidget.colorBarBackground

        ComboBoxVimera {
            objectName: "textEncoding"
            anchors { right: back.left; rightMargin: 10 * sf; verticalCenter: parent.verticalCenter }
            width: 120 * sf
            height: parent.height - 2
            visible: ObjectTableModel.mode === root._textPage
            model: ["Auto", "UTF-8", "UTF-16", "UTF-32", "Windows-1251"]
            onVisibleChanged: currentIndex = model.indexOf(Settings.ECS.getSetting(EcsSettings.SYSTEM_USING_CODE))
            onActivated: Settings.ECS.setSetting(EcsSettings.SYSTEM_USING_CODE, textAt(index))
        }

        BarButtonVimera {
            id: back
            objectName: "objectInfoBack"
            anchors { right: parent.right; rightMargin: 10 * sf }
            text: qsTr("Back")
            onClicked: root.goBack()
        }
    }
}
