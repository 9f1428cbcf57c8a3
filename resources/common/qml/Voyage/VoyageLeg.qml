import QtQuick 2.15
import "qrc:/common/qml/Voyage/VoyageTexts.js" as Texts

// The texts of one row of VoyageModel, in the operator's units.
QtObject {
    property var row: null

    readonly property string name: row.NameRole || qsTr("WP") + " " + (row.index + 1)
    readonly property string speed: Texts.quantity(helpMethods.checkVesselSpeedRead(row.SpeedRole), 1, helpMethods.unitVesselSpeedLabel())
    readonly property string depth: Texts.quantity(helpMethods.checkDepthRead(row.DepthRole), 1, helpMethods.unitDepthLabel())
    readonly property string distance: Texts.quantity(helpMethods.checkDistanceRead(row.DistanceRole), 1, helpMethods.unitDistanceLabel())
    readonly property string course: Texts.quantity(row.CourseRole, 1, "°")
}
