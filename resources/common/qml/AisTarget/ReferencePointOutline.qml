import QtQuick 2.15
import QtQuick.Shapes 1.15
import "qrc:/common/qml/Components"
import "TargetFormat.js" as Format

// A hull, bow to the right, with the distances from its reference point to the four sides.
Item {
    id: outline

    property alias title: heading.text
    // With the metres ccrpA (bow), ccrpB (stern), ccrpC (port) and ccrpD (starboard).
    property var ship: ({})

    width: 380 * sf
    height: 120 * sf

    component Distance: LabelVimera {
        padding: 4 * sf
        color: styles.bottomWidget.colorControlTextHighlited
    }

    LabelVimera { id: heading; font.pixelSize: 14 * sf }

    Shape {
        id: hull

        readonly property point reference: Qt.point(width * 0.42, height / 2)

        y: 26 * sf
        width: parent.width
        height: 90 * sf
        layer { enabled: true; samples: 4 }

        ShapePath {
            strokeColor: styles.bottomWidget.colorText
            strokeWidth: 2
            fillColor: styles.tableWidget.colorRowBackgroundSecond
            startX: 2
            startY: 2

            PathLine { x: hull.width * 0.65; y: 2 }
            PathQuad { x: hull.width - 2; y: hull.height / 2; controlX: hull.width * 0.88; controlY: 2 }
            PathQuad { x: hull.width * 0.65; y: hull.height - 2; controlX: hull.width * 0.88; controlY: hull.height - 2 }
            PathLine { x: 2; y: hull.height - 2 }
            PathLine { x: 2; y: 2 }
        }

        Rectangle { x: 2; y: hull.reference.y; width: hull.width - 4; height: 1; color: styles.bottomWidget.colorText }
        Rectangle { x: hull.reference.x; y: 2; width: 1; height: hull.height - 4; color: styles.bottomWidget.colorText }

        Distance { x: hull.width * 0.68; y: hull.reference.y - height; text: Format.metres(outline.ship.ccrpA) }
        Distance { x: hull.width * 0.12; y: hull.reference.y - height; text: Format.metres(outline.ship.ccrpB) }
        Distance { x: hull.reference.x; y: 8 * sf; text: Format.metres(outline.ship.ccrpC) }
        Distance { x: hull.reference.x; y: hull.height - height - 8 * sf; text: Format.metres(outline.ship.ccrpD) }
    }
}
