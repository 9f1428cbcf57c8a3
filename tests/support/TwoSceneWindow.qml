import QtQuick 2.15
import HelpMethods 1.0
import QRVWindow 1.0
import SDKQMLGL 1.0
import qrv.settings 1.3
import "qrc:/Brix/qml/Window"
import "qrc:/common/qml/Components"
import "qrc:/common/qml/SDKControlElements"
import "qrc:/common/style"

// A window with an overview beside the main scene, and a button for each tool that the real window does not offer.
QRVWindow {
    id: sdkView

    readonly property double sf: Gui.scaleFactor
    property int palette: Settings.ECS.getSetting(EcsSettings.SYSTEM_DISPLAY_PALETTE)
    readonly property ListModel scalesModel: ScaleList {}

    color: styles.sideWidget.colorBackground
    onIncreaseSceneScale: scalesModel.stepOut(sceneFBO)
    onDecreaseSceneScale: scalesModel.stepIn(sceneFBO)

    Style { id: styles; palette: sdkView.palette }
    HelpMethods { id: helpMethods }
    FontLoader { id: fontBold; source: "qrc:/common/fonts/current/Bold.ttf" }
    FontLoader { id: fontRegular; source: "qrc:/common/fonts/current/Regular.ttf" }
    FontLoader { id: fontSemiBold; source: "qrc:/common/fonts/current/SemiBold.ttf" }

    Connections {
        target: Settings.ECS
        function onSettingChanged() { sdkView.palette = Settings.ECS.getSetting(EcsSettings.SYSTEM_DISPLAY_PALETTE) }
    }

    SceneFBO {
        id: sceneFBO
        objectName: "main"
        anchors { fill: parent; leftMargin: overview.width + 4 }
        onSceneScaleChanged: scaleBox.scale = sceneScale()

        ComboboxScale {
            id: scaleBox
            x: 20
            y: 5
            height: 60 * sf
            comboWidth: 260 * sf
            showOverscale: true
            showLargeScaleAval: true
            showPreset: true
            showMapInfo: true
        }
    }

    SceneFBO {
        id: overview
        objectName: "overview"
        width: 400
        height: 300
        onSceneScaleChanged: overviewScale.scale = sceneScale()

        LabelOverviewScale { id: overviewScale; x: 5; y: 5 }
    }

    Flow {
        anchors { top: overview.bottom; topMargin: 4 }
        width: overview.width
        spacing: 4

        ButtonOverviewScale {
            objectName: "overviewIn"
            source: "qrc:/common/icons/Overview/plus.svg"
            onClicked: sdkView.scalesModel.stepIn(overview)
        }
        ButtonOverviewScale {
            objectName: "overviewOut"
            isMinus: true
            source: "qrc:/common/icons/Overview/minus.svg"
            onClicked: sdkView.scalesModel.stepOut(overview)
        }
        ButtonOverviewTrack {
            objectName: "overviewTrack"
            source: "qrc:/common/icons/Menu/centre-on.svg"
            onClicked: Settings.ECS.setSetting(EcsSettings.OVERVIEW_OWNSHIP_TRACKING_ENABLED, true)
        }

        Repeater {
            model: [["View", 1], ["Loupe", 7], ["Lens", 9], ["Geometry", 11], ["Lines of position", 12], ["Updates", 13]]

            ButtonVimera {
                width: overview.width
                text: modelData[0]
                onClicked: sdkView.activateState(modelData[1])
            }
        }
    }
}
