import QtQuick 2.15
import "qrc:/Brix/qml/Window"

// The main menu: the panels, two to a row, and the power button, in the free cell or across the bottom.
Rectangle {
    id: menu

    readonly property int gap: 2
    readonly property int panelCount: Array.from(cells.children).filter(cell => cell !== smallOff && cell.visible).length
    readonly property bool hasFreeCell: panelCount % 2 === 1
    readonly property int rowCount: Math.ceil(panelCount / 2) + (hasFreeCell ? 0 : 1)

    component PanelButton: MenuButton {
        property string widget

        objectName: "menu" + widget
        pressed: sdkView.basement.basementWidgetObjectName === widget
                 || sdkView.rightLayout.rightLayoutWidgetObjectName === widget
        onClicked: sdkView.basement.showBasementWidget(widget)
    }

    component PowerButton: MenuButton {
        image: "qrc:/common/icons/Menu/Off.png"
        contentColor: styles.menuWidget.colorTurnOffIcon
        pressed: offDialog.visible
        onClicked: offDialog.open()
    }

    width: 120 * sf + 3 * gap
    height: rowCount * 30 * sf + (rowCount + 1) * gap
    color: "#032225"

    InputShield {}

    Grid {
        id: cells
        x: menu.gap
        y: menu.gap
        columns: 2
        spacing: menu.gap

        PanelButton { widget: "Logbook"; image: "qrc:/common/icons/Menu/Logbook.png" }
        PanelButton { widget: "Routes"; image: "qrc:/common/icons/Menu/Route.png" }
        PanelButton { widget: "Help"; image: "qrc:/common/icons/Menu/Help.png" }
        PanelButton { widget: "SencWidget"; image: "qrc:/common/icons/Menu/Enc_img_width.png"; isWidthImg: true }
        PanelButton { widget: "Radar"; image: "qrc:/common/icons/Menu/Radar.png" }
        PanelButton { widget: "Markers"; image: "qrc:/common/icons/Menu/Marker.png" }
        PanelButton { widget: "alertsWidget"; image: "qrc:/common/icons/Menu/Alert.png" }
        PanelButton { widget: "POI"; image: "qrc:/common/icons/Menu/Poi.png" }
        PanelButton { widget: "Settings"; image: "qrc:/common/icons/Menu/Settings.png" }
        PowerButton { id: smallOff; objectName: "btnOffSmall"; visible: menu.hasFreeCell }
    }

    PowerButton {
        objectName: "btnOffWide"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: menu.gap }
        height: menu.hasFreeCell ? 0 : 30 * sf
        visible: !menu.hasFreeCell
    }
}
