import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The page of the radar being edited: its children are RadarSections, over a bar.
Item {
    id: page

    default property alias sections: column.data
    readonly property RadarLink radar: RadarLink { radarId: RadarSensorSettingsModel.getEditingRadarIndex() }
    // Supplied by the frame of the radar settings.
    property Item oscWindow: null
    property bool hasRpu: false
    property alias sectionsEnabled: column.enabled

    Flickable {
        objectName: "radarSections"
        anchors { fill: parent; bottomMargin: bar.height }
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {}

        Column {
            id: column
            width: page.width
            spacing: 4 * sf
        }
    }

    RadarBar {
        id: bar

        BarButtonVimera {
            objectName: "radarOscillogram"
            text: qsTr("Oscillogram")
            enabled: page.oscWindow !== null
            onClicked: page.oscWindow.toggle(page.hasRpu)
        }

        rightItems: BarButtonVimera {
            objectName: "radarBack"
            text: qsTr("Back")
            onClicked: RadarSensorSettingsModel.cancelEditing()
        }
    }
}
