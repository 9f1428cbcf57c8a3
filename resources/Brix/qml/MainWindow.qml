// SKELETON
import QtQuick 2.15
import QRVWindow 1.0
import SDKQMLGL 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/style"

QRVWindow {
    id: sdkView
    objectName: "sdkView"
    color: "black"
    readonly property double sf: Gui.scaleFactor
    property int palette: Settings.ECS.getSetting(EcsSettings.SYSTEM_DISPLAY_PALETTE)

    Connections {
        target: Settings.ECS
        function onSettingChanged(id, value) {
            if (id === EcsSettings.SYSTEM_DISPLAY_PALETTE)
                sdkView.palette = value;
        }
    }

    Style { id: styles; palette: sdkView.palette }
    ToolTipStyle {}
    FontLoader { id: fontBold; source: "qrc:/common/fonts/current/Bold.ttf" }
    FontLoader { id: fontRegular; source: "qrc:/common/fonts/current/Regular.ttf" }
    FontLoader { id: fontMedium; source: "qrc:/common/fonts/current/Medium.ttf" }
    FontLoader { id: fontSemiBold; source: "qrc:/common/fonts/current/SemiBold.ttf" }
    FontLoader { id: fontDroid; source: "qrc:/common/fonts/current/Mono.ttf" }
}
