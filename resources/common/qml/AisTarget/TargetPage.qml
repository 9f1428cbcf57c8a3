import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A page of the left panel about one target: a header with buttons over TargetFields, in two
// columns where there is room.
Rectangle {
    id: page

    property alias title: heading.text
    property alias buttons: buttonRow.data
    default property alias fields: grid.data

    color: styles.sideWidget.colorBackground

    Text {
        id: heading
        objectName: "targetTitle"
        anchors { left: parent.left; right: buttonRow.left; leftMargin: 7 * sf; rightMargin: 4 * sf }
        height: Math.max(28 * sf, contentHeight + 6 * sf)
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font { family: fontBold.name; bold: true; pixelSize: 14 * sf }
        color: styles.sideWidget.colorTextGreen
    }

    Row {
        id: buttonRow
        anchors { right: parent.right; rightMargin: 4 * sf; verticalCenter: heading.verticalCenter }
        spacing: 4 * sf
    }

    Flickable {
        id: scroller
        anchors { fill: parent; topMargin: heading.height; leftMargin: 2; rightMargin: 2; bottomMargin: 2 }
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator { active: true }

        GridLayout {
            id: grid
            width: scroller.width
            columns: width < 300 * sf ? 1 : 2
            columnSpacing: 2
            rowSpacing: 2
        }
    }
}
