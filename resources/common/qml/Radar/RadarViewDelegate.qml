import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// One radar of the overlay panel: its switch, its name and the controls of its kind.
Rectangle {
    id: card

    property int radarId: -1
    property alias name: nameLabel.text
    readonly property RadarLink radar: RadarLink { radarId: card.radarId }
    readonly property bool isOnwa: kind.number >= RadarSettings.HandlerONWA_KRA_1006
                                   && kind.number <= RadarSettings.HandlerONWA_KRA_5002

    signal switched()

    objectName: "radarCard" + radarId
    implicitWidth: 474 * sf
    implicitHeight: controls.y + controls.height + 12 * sf
    radius: 4 * sf
    enabled: !rejected.flag
    color: "transparent"
    border.color: radar.isCurrent ? styles.bottomWidget.colorControlTextHighlited
                                  : styles.bottomWidget.colorBlockSeparator

    RadarValue { id: kind; key: RadarSettings.RadarHandlerType }
    RadarValue { id: rejected; key: RadarSettings.CHANNEL_REJECTED }

    SwitchVimera {
        id: power
        objectName: "radarSwitch" + card.radarId
        x: 12 * sf
        y: 12 * sf
        active: card.radar.isCurrent
        onClicked: card.switched()
    }

    LabelVimera {
        id: nameLabel
        anchors { left: power.right; right: parent.right; margins: 12 * sf; verticalCenter: power.verticalCenter }
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 16 * sf
    }

    Rectangle {
        anchors { left: controls.left; right: controls.right; bottom: controls.top }
        height: 1
        color: styles.bottomWidget.colorBlockSeparator
    }

    Loader {
        id: controls
        x: 12 * sf
        y: 44 * sf
        width: card.width - 2 * x + 1
        enabled: card.radar.isCurrent
        sourceComponent: kind.number === RadarSettings.HandlerRPU1_3 ? rpuControls
                       : card.isOnwa ? onwaControls : defaultControls
    }

    Component { id: defaultControls; RadarViewPanelDefault {} }
    Component { id: onwaControls; RadarViewPanelONWA {} }
    Component { id: rpuControls; RadarViewPanelRPU {} }

    Rectangle {
        anchors.fill: parent
        visible: !card.enabled
        opacity: 0.5
        color: styles.controls.colorButtonBackgroundDisabled
    }
}
