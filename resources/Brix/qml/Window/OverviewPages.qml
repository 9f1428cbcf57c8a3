import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/Brix/qml/EchoSounder"
import "qrc:/Brix/qml/Voyage"
import "qrc:/common/qml/AisTarget"
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/UswTarget"
import "qrc:/common/qml/Weather"

// The pages of the left panel, under a row with a button for each page that has something to show.
Item {
    id: overview
    objectName: "stackOverview"

    enum Page { Empty, Route, Echo, Ais, Arpa, RadarMode, Wind, RadioStation }

    property alias currentIndex: stack.currentIndex
    readonly property Item currentItem: stack.children[currentIndex] || null

    function showLastAvailable() {
        const last = Array.from(buttons.children).filter(button => button.available).pop();
        currentIndex = last ? last.widgetId : -1;
    }

    component PageButton: RadioRectangle {
        property bool available: false
        property Item pages: parent.parent

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: 70 * sf
        visible: available
        autoExclusive: false
        checked: pages.currentIndex === widgetId

        onClicked: pages.currentIndex = pages.currentIndex === widgetId ? OverviewPages.Empty : widgetId
        onAvailableChanged: {
            if (available)
                pages.currentIndex = widgetId;
            else
                pages.showLastAvailable();
        }
    }

    Component.onCompleted: showLastAvailable()

    Connections {
        target: Targets

        function onTargetSelected(type, foid) {
            // By kind of target: AIS, ARPA, radio station; anything else is a deselection.
            overview.currentIndex = [OverviewPages.Ais, OverviewPages.Arpa, OverviewPages.RadioStation][type]
                    || OverviewPages.Empty;
        }
    }

    RowLayout {
        id: buttons
        x: 2
        y: 2 * sf
        width: parent.width - 4
        height: 25 * sf
        spacing: 2

        PageButton {
            objectName: "routePageButton"
            text: qsTr("ROUTE")
            widgetId: OverviewPages.Route
            available: VoyageProcessor.isVoyageActivated
        }
        PageButton {
            objectName: "echoPageButton"
            text: qsTr("ECHO")
            widgetId: OverviewPages.Echo
            available: ExternalDevices.isEchoAvailable
        }
        PageButton {
            objectName: "aisPageButton"
            text: qsTr("AIS")
            widgetId: OverviewPages.Ais
            available: ExternalDevices.isAisAvailable
        }
        PageButton {
            objectName: "arpaPageButton"
            text: qsTr("ARPA")
            widgetId: OverviewPages.Arpa
            available: ExternalDevices.isArpaAvailable
        }
        PageButton {
            objectName: "radarModePageButton"
            text: qsTr("RM")
            widgetId: OverviewPages.RadarMode
            available: RadarModeMng.isRadarModeOn
        }
        PageButton {
            objectName: "windPageButton"
            text: qsTr("Wind")
            widgetId: OverviewPages.Wind
            available: ExternalDevices.isWeatherDeviceAvailable
        }
        Item { Layout.fillWidth: true }
    }

    // A page is made the first time it is shown, and kept. Most are never shown; and as the sensors come at start,
    // several pages are chosen in turn within a moment, so a page is made only once it is still chosen afterwards.
    component SidePage: Loader {
        id: page

        readonly property bool isCurrent: stack.children[stack.currentIndex] === page

        function _follow() { active = active || isCurrent; }

        active: false
        onIsCurrentChanged: Qt.callLater(_follow)
    }

    // In the order of `Page`.
    StackLayout {
        id: stack
        anchors { fill: parent; topMargin: 28 * sf }
        clip: true

        Item {}
        SidePage { sourceComponent: VoyageArrow { arrowHeight: height / 6.5 } }
        SidePage { sourceComponent: EchoDiagramWidget { objectName: "echoDiagram" } }
        SidePage { sourceComponent: AISTargetWidget { objectName: "aisTArgetInfo"; showAdditionalInfoButtons: false } }
        SidePage { sourceComponent: RadarTargetWidget { objectName: "radarTargetInfo" } }
        SidePage { sourceComponent: RadarModeControls { objectName: "radarMode" } }
        SidePage { sourceComponent: WindWidget { objectName: "weatherWidget" } }
        SidePage { sourceComponent: UswStationTargetWidget { objectName: "uswTargetInfo" } }
    }
}
