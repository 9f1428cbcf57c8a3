import QtQuick 2.15
import ApplicationType 1.0

// The title-bar buttons of a panel in the basement.
Item {
    property alias minBtnVisible: minimize.visible
    property alias maxBtnVisible: maximize.visible
    property alias closeBtnVisible: close.visible

    component TitleButton: ImageButton {
        property string file: ""

        y: 2
        width: height
        height: parent.height - 4
        source: file === "" ? "" : "qrc:/common/images/Components/" + styles.paletteString + "/" + file
        color: styles.bottomWidget.colorTitleText
    }

    implicitWidth: row.width
    implicitHeight: 25

    Row {
        id: row
        anchors.right: parent.right
        height: parent.height
        spacing: 10

        TitleButton {
            id: minimize
            objectName: "buttonMinimaze"
            file: "Minimize.png"
            onClicked: sdkView.basement.minimize()
        }

        TitleButton {
            id: maximize
            objectName: "buttonMaximaze"
            visible: Gui.getApplicationType() !== ApplicationType.Vimera_Brix
            file: "Maximize.png"
            onClicked: sdkView.basement.maximize()
        }

        TitleButton {
            id: close
            objectName: "buttonClose"
            file: "X.png"
            onClicked: {
                forceActiveFocus();
                sdkView.basement.close();
            }
        }
    }
}
