import QtQuick 2.15
import "qrc:/common/qml/Components"

// The short name and the editable description of one row of a table of marks.
Rectangle {
    id: details

    property QtObject logbook: null
    property int row: -1
    property string namePrefix: ""
    property bool offersScreenshot: false

    property string shortName: ""
    property string screenshotPath: ""

    signal screenshotRequested(string path)

    function reload() {
        shortName = logbook.getMarkShortName(row);
        screenshotPath = logbook.getScreenshotPath(row);
        description.text = logbook.getMarkDescription(row);
    }

    objectName: "markDetails"
    color: styles.bottomWidget.colorBackground
    visible: row >= 0

    onRowChanged: reload()

    Connections {
        target: details.logbook
        function onModelReset() { details.reload(); }
        function onDataChanged() { details.shortName = details.logbook.getMarkShortName(details.row); }
    }

    Rectangle {
        width: 2
        height: parent.height
        color: styles.bottomWidget.colorBlockSeparator
    }

    LabelVimera {
        id: name
        objectName: "markShortName"
        anchors { left: parent.left; right: buttons.left; top: parent.top; margins: 12 * sf }
        height: buttons.height
        enabled: details.namePrefix + details.shortName !== ""
        text: enabled ? details.namePrefix + details.shortName : qsTr("Short name")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 14 * sf
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top; margins: 12 * sf }
        height: 24 * sf
        spacing: 14 * sf

        ImageButton {
            objectName: "markScreenshot"
            width: height
            height: parent.height
            visible: details.offersScreenshot && details.screenshotPath !== ""
            source: "qrc:/icons/image.svg"
            color: styles.bottomWidget.colorText
            onClicked: details.screenshotRequested(details.screenshotPath)
        }

        ImageButton {
            objectName: "markSave"
            width: height
            height: parent.height
            source: "qrc:/icons/check-lg.svg"
            color: styles.bottomWidget.colorText
            onClicked: {
                forceActiveFocus();
                details.logbook.setMarkDescription(details.row, description.text);
            }
        }
    }

    TextAreaVimera {
        id: description
        objectName: "markDescription"
        anchors { left: parent.left; right: parent.right; top: name.bottom; margins: 12 * sf }
        height: Math.min(200 * sf, details.height - y - 12 * sf)
        font.pixelSize: 14 * sf
        placeholderText: qsTr("Add. info")
    }
}
