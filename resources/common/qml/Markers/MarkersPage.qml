import QtQuick 2.15
import QRVWindow 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// What both forms of the markers page share: the title bar, the units, and the marker tool while the page shows.
FocusScope {
    id: root

    property int unitDistanceLabel: Settings.ECS.getSetting(EcsSettings.UNITS_DISTANCE)
    property int unitSmallDistanceLabel: Settings.ECS.getSetting(EcsSettings.UNITS_SMALL_DISTANCE)
    readonly property int maxMarkers: 4
    readonly property alias titleBar: titleBar

    property bool _holdsTool: false

    function distanceText(distanceNm) {
        const metres = distanceNm * 1852;
        if (!(distanceNm >= 0))
            return qsTr("N/D");
        if (metres > 1000) {
            return unitDistanceLabel === 0 ? distanceNm.toFixed(2) + " " + qsTr("NM")
                                           : (metres / 1000).toFixed(2) + " " + qsTr("km");
        }
        return unitSmallDistanceLabel === 0 ? (distanceNm * 10).toFixed(2) + " " + qsTr("cbl")
                                            : metres.toFixed(1) + " " + qsTr("m");
    }

    function _followVisibility() {
        if (_holdsTool === visible)
            return;
        _holdsTool = visible;
        // Where something else has taken the tool away, going back would bring it up again without its page.
        if (visible)
            sdkView.activateState(QRVWindow.UserMarkerState);
        else if (sdkView.isStateCurrent(QRVWindow.UserMarkerState))
            sdkView.deactivateState();
    }

    onVisibleChanged: _followVisibility()
    Component.onCompleted: _followVisibility()

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (Number(setting) === EcsSettings.UNITS_DISTANCE)
                root.unitDistanceLabel = value;
            else if (Number(setting) === EcsSettings.UNITS_SMALL_DISTANCE)
                root.unitSmallDistanceLabel = value;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: styles.bottomWidget.colorBackground
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Text {
            anchors.centerIn: parent
            text: qsTr("Markers")
            color: styles.bottomWidget.colorTitleText
            font.family: fontSemiBold.name
            font.weight: Font.Medium
            font.pixelSize: 20 * sf
        }

        WidgetSpecButtons {
            anchors.right: parent.right
            anchors.rightMargin: 4
            height: parent.height
            minBtnVisible: false
            maxBtnVisible: false
        }
    }
}
