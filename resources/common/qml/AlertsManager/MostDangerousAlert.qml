import QtQuick 2.15
import "AlertLook.js" as AlertLook

// What the three views of the most dangerous alert share: its description, its clock, and the click
// that opens the alerts log.
Rectangle {
    id: root

    property double raisedTime: 0
    property string alertMessage
    property string alertTitle
    property int priority: -1
    property int alertState: -1
    property bool isAcknoledged: false
    property bool isSilented: false
    // Cautions, warnings, alarms.
    property var counts: [0, 0, 0]

    readonly property bool hasAlert: priority >= 0 && alertState >= 0
    readonly property alias lit: clock.lit
    readonly property string ageText: hasAlert ? AlertLook.ageText(clock.nowMs - raisedTime) : ""
    readonly property string iconSource: {
        if (priority < 0 || alertState < 0)
            return ""
        const name = priority === AlertLook.CAUTION ? "caution.png"
                                                    : AlertLook.iconName(priority, alertState, lit, AlertModel.isSoundless)
        return AlertLook.iconUrl(sdkView.palette, name)
    }
    readonly property string countsText: ["#FFD500", "#FFA100", "#FF4000"]
        .map((color, i) => "<font color='" + color + "'>" + counts[i] + "</font>")
        .join("<font color='white'>/</font>")

    function refill() {
        const none = [0, "", "", -1, -1, 0, 0]
        const answer = AlertModel.getMostDangerousInfo()
        const info = answer.length === none.length ? answer : none
        clock.nowMs = Date.now()
        raisedTime = Number(info[0])
        alertMessage = info[1]
        alertTitle = info[2]
        priority = Number(info[3])
        alertState = Number(info[4])
        isAcknoledged = Number(info[5])
        isSilented = Number(info[6])
        counts = AlertModel.getAlertsCount()
    }

    Component.onCompleted: refill()

    AlertClock {
        id: clock
        running: root.visible && root.hasAlert
    }

    Connections {
        target: AlertModel
        function onMostDangerousAlertChanged() { root.refill() }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: sdkView.showBasementWidget("alertsWidget")
    }
}
