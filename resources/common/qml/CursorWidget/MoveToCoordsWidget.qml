import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// Centres the chart on a typed position.
Rectangle {
    id: root

    readonly property real neededHeight: titleBar.height + content.implicitHeight + 30
    property int formatIndex: 0

    signal moved()

    visible: false
    color: styles.bottomWidget.colorBackground

    // Keeps clicks off the page below.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Text {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 10
            text: qsTr("Go to")
            color: styles.bottomWidget.colorTitleText
            font { family: fontBold.name; bold: true; pixelSize: 20 * sf }
        }
        ImageButton {
            objectName: "goToClose"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: height
            height: parent.height - 4
            source: "qrc:/common/images/Components/Day/X.png"
            color: styles.bottomWidget.colorTitleText
            onClicked: root.visible = false
        }
    }

    GridLayout {
        id: content
        anchors { top: titleBar.bottom; left: parent.left; right: parent.right; margins: 10; topMargin: 15 }
        columns: 2
        rowSpacing: 5 * sf

        LabelVimera { text: qsTr("Latitude: ") }
        LatitudeEdit {
            id: latitudeEdit
            objectName: "goToLatitude"
            Layout.fillWidth: true
            Layout.preferredHeight: 24 * sf
            curFormatIndex: root.formatIndex
        }
        LabelVimera { text: qsTr("Longitude: ") }
        LongitudeEdit {
            id: longitudeEdit
            objectName: "goToLongitude"
            Layout.fillWidth: true
            Layout.preferredHeight: 24 * sf
            curFormatIndex: root.formatIndex
        }

        Repeater {
            model: ["XXX°XX.XXX'", "XXX.XXXXX°", "XXX°XX'XX.XX''"]

            RowLayout {
                Layout.columnSpan: 2

                RadioButtonVimera {
                    objectName: "goToFormat" + index
                    checkable: false
                    checked: root.formatIndex === index
                    onClicked: root.formatIndex = index
                }
                LabelVimera { text: modelData }
            }
        }

        ButtonVimera {
            objectName: "goToButton"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: 28 * sf
            text: qsTr("Go")
            onClicked: {
                // Taking the focus commits the field still being typed.
                forceActiveFocus()
                sceneFBO.setGeoCenter(latitudeEdit.getLatDouble(), longitudeEdit.getLonDouble())
                root.moved()
            }
        }
    }
}
