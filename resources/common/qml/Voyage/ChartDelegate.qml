import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Voyage/VoyageTexts.js" as Texts

// One leg of the voyage table: eight rows, in the order of the table's labels.
Rectangle {
    id: column

    property real maxDepth: 0
    property real maxSpeed: 0
    readonly property real _rowHeight: height / 8

    component Value: LabelVimera {
        width: parent.width
        height: parent.parent._rowHeight
        leftPadding: 5 * sf
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 11 * sf
        color: styles.voyageWidget.colorValueText
    }

    component Gauge: Rectangle {
        property real share: 0

        anchors { right: parent.right; rightMargin: 5 * sf; verticalCenter: parent.verticalCenter }
        width: 50 * sf
        height: 6 * sf
        visible: parent.width > parent.implicitWidth + width + 10 * sf
        color: styles.voyageWidget.colorBackgroundInner

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.share || 0))
            height: parent.height
            color: styles.voyageWidget.colorTrack
        }
    }

    clip: true
    color: index % 2 === 0 ? styles.voyageWidget.colorRightBackground : styles.voyageWidget.colorBackground

    VoyageLeg { id: leg; row: model }
    Rectangle { width: parent.width - 1; height: column._rowHeight; color: styles.voyageWidget.colorNameBackground }

    Column {
        width: parent.width

        Value { text: leg.name; color: styles.voyageWidget.colorNameText }
        Value { text: leg.depth; Gauge { share: DepthRole / column.maxDepth } }
        Value { text: leg.speed; Gauge { share: SpeedRole / column.maxSpeed } }
        Value {
            text: leg.course

            ImageColored {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.implicitWidth + 6 * sf
                width: 14 * sf
                height: width
                rotation: DiffCourseRole
                source: "qrc:/icons/arrow-up.svg"
                color: styles.voyageWidget.colorArrow
            }
        }
        Value { text: EtaRole; color: styles.voyageWidget.colorDateText }
        Value { text: Texts.stay(StayTimeRole, qsTr("min")) }
        Value { text: EtdRole; color: styles.voyageWidget.colorDateText }
        Value { text: leg.distance }
    }
}
