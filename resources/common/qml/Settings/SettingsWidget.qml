import QtQuick 2.15
import "qrc:/common/qml/Components"
import "Form"

// The settings screen: the page of the current node, under a bar that says where in the tree it is.
Rectangle {
    id: settingsWidgetControl

    readonly property QtObject node: SettingsModel.currentNode

    function showInfo(text) { banner.showInfo(text); }

    function pathOf(entry) {
        if (!entry)
            return "";
        return entry.parentNode ? pathOf(entry.parentNode) + "  ›  " + entry.title : entry.title;
    }

    color: styles.bottomWidget.colorBackground

    TitleBar {
        id: bar

        SmartButtonVimera {
            objectName: "settingsBack"
            width: 48 * sf
            height: 28 * sf
            visible: SettingsModel.btnBackIsVisible
            buttonIconSource: "qrc:/icons/arrow-left.svg"
            buttonColor: styles.bottomWidget.colorTitleText
            onClicked: {
                forceActiveFocus(); // finishes a field that is being typed in
                SettingsModel.goBack();
            }
            onDoubleClicked: SettingsModel.goBack() // a quick second click is not reported as a click
        }

        BarLabelVimera {
            objectName: "settingsTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: settingsWidgetControl.pathOf(settingsWidgetControl.node)
        }
    }

    // Loaded anew at each visit, so that a page always starts from the current values.
    Loader {
        objectName: "settingsPage"
        anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        active: settingsWidgetControl.visible
        source: settingsWidgetControl.node ? settingsWidgetControl.node.page : ""
    }

    ShowInfoVimera {
        id: banner
        objectName: "settingsInfo"
        anchors.top: bar.bottom
        target: SettingsModel
    }
}
