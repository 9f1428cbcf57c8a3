import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Voyage/VoyageTexts.js" as Texts

// The box that opens above a waypoint of the voyage bar. `row` is that waypoint's row of VoyageModel.
Rectangle {
    id: box

    property var row: null

    component Title: LabelVimera { color: styles.voyageWidget.colorPointInfoText }
    component Value: LabelVimera { color: styles.voyageWidget.colorPointValueText }

    objectName: "voyageWaypointInfo"
    width: 190 * sf
    height: header.height + values.height + 10 * sf
    radius: 4 * sf
    color: styles.voyageWidget.colorPointBackground
    border.color: styles.voyageWidget.colorPointLine

    VoyageLeg { id: leg; row: box.row }

    Rectangle {
        id: header
        width: parent.width
        height: 26 * sf
        radius: parent.radius
        color: styles.voyageWidget.colorPointHeaderBackground

        Value {
            anchors { fill: parent; leftMargin: 8 * sf; rightMargin: 30 * sf }
            text: leg.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14 * sf
        }

        ImageColored {
            anchors { right: parent.right; rightMargin: 6 * sf; verticalCenter: parent.verticalCenter }
            width: 18 * sf
            height: width
            rotation: box.row.DiffCourseRole
            source: "qrc:/icons/arrow-up.svg"
            color: styles.voyageWidget.colorArrow
        }
    }

    Grid {
        id: values
        x: 8 * sf
        y: header.height + 5 * sf
        columns: 2
        columnSpacing: 12 * sf

        Title { text: qsTr("SPD") }
        Value { text: leg.speed }
        Title { text: qsTr("DPT") }
        Value { text: leg.depth }
        Title { text: qsTr("DIST") }
        Value { text: leg.distance }
        Title { text: qsTr("Course") }
        Value { text: leg.course }
        Title { text: qsTr("ETA") }
        Value { text: box.row.EtaRole; color: styles.voyageWidget.colorPointDateText }
        Title { text: qsTr("ETD") }
        Value { text: box.row.EtdRole; color: styles.voyageWidget.colorPointDateText }
        Title { text: qsTr("ST") }
        Value { text: Texts.stay(box.row.StayTimeRole, qsTr("m")) }
    }
}
