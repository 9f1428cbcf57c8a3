import QtQuick 2.15
import GroundCheckWidgetPainter 1.0

// The view across the bow: course scale, hazards ahead, the course to steer and the next turn.
Rectangle {
    id: root

    readonly property var colors: styles.groundCheckWidget
    readonly property real pixelsPerDegree: width / GroundCheckModel.widgetScanAngle
    readonly property bool turnsRight: GroundCheckModel.ctsRelativeHdg > 0
    readonly property real markSize: 0.35 * height

    function showArrows(running) {
        hideArrows()
        const arrows = turnsRight ? rightArrows : leftArrows
        arrows.visible = true
        arrows.running = running
    }

    function hideArrows() {
        for (const arrows of [leftArrows, rightArrows]) {
            arrows.visible = false
            arrows.running = false
        }
    }

    function chooseLabelStep() {
        const turn = Math.abs(GroundCheckModel.ctsRelativeHdg)
        if (turn > 120)
            compass.generalizationValue = 40
        else if (turn < 120)
            compass.generalizationValue = 20
    }

    width: 500
    clip: true
    color: colors.colorBackground

    component OutsideZone: Rectangle {
        width: Math.max(0, GroundCheckModel.widgetScanAngle - GroundCheckModel.scanZoneAngle) / 2
               * root.pixelsPerDegree
        height: root.height
        opacity: 0.5
        color: root.colors.colorZoneGcFree
    }

    component Arrows: TurningArrows {
        z: 150
        anchors.bottom: parent.bottom
        height: root.markSize
        visible: false
    }

    Connections {
        target: GroundCheckModel

        function onNewHazards() { hazards.update() }
        function onWidgetScanAngleChanged() {
            root.chooseLabelStep()
            hazards.update()
        }
        function onPrepareToTurn() {
            if (!GroundCheckModel.isTurning)
                root.showArrows(false)
        }
        function onIsTurningChanged() {
            if (GroundCheckModel.isTurning)
                root.showArrows(true)
            else
                root.hideArrows()
        }
        function onIsVoyagingChanged() {
            if (!GroundCheckModel.isVoyaging)
                root.hideArrows()
        }
        function onCtsChanged() {
            if (!GroundCheckModel.isTurning)
                root.hideArrows()
        }
    }

    OutsideZone { anchors.left: parent.left }
    OutsideZone { anchors.right: parent.right }

    CanvasCompas {
        id: compass
        z: 10
        anchors.fill: parent
        visible: !isNaN(GroundCheckModel.currentCourse)
        visibleAngle: GroundCheckModel.widgetScanAngle
        currentAngle: GroundCheckModel.currentCourse
    }

    Rectangle {
        z: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56 * sf
        height: root.height / 2
        radius: 8
        color: root.colors.colorBackground
        border { width: 1; color: root.colors.colorLines }

        Text {
            objectName: "currentCourse"
            anchors.centerIn: parent
            text: isNaN(GroundCheckModel.currentCourse) ? qsTr("n/d")
                                                        : GroundCheckModel.currentCourse.toFixed(1) + "°"
            color: root.colors.colorText
            font { family: fontBold.name; bold: true; pixelSize: 12 * sf }
        }
    }

    GroundCheckWidgetPainter {
        id: hazards
        z: 30
        anchors.fill: parent
        alarmColor: root.colors.colorAlarm
        warningColor: root.colors.colorWarning
        pointHazardWidth: 4 * sf
        onAlarmColorChanged: update()
        onWarningColorChanged: update()
    }

    Image {
        id: courseToSteer

        readonly property real bearingX: root.width / 2 + (GroundCheckModel.ctsRelativeHdg || 0) * root.pixelsPerDegree
        readonly property bool isOffScale: bearingX < 0 || bearingX > root.width

        objectName: "courseToSteer"
        z: 100
        x: Math.max(0, Math.min(bearingX - width / 2, root.width - width))
        anchors.bottom: parent.bottom
        width: root.markSize
        height: root.markSize
        mipmap: true
        visible: GroundCheckModel.isVoyaging && !isNaN(GroundCheckModel.cts)
        rotation: root.turnsRight ? 180 : 0
        opacity: isOffScale ? pulse.phase : 1
        source: "qrc:/common/images/GroundCheck/" + styles.paletteString + "/CTS.png"

        // In a few steps, since a smooth animation would keep the whole window redrawing.
        Timer {
            id: pulse

            property real phase: 1

            interval: 250
            repeat: true
            running: courseToSteer.visible && courseToSteer.isOffScale
            onTriggered: phase = phase % 1 + 0.25
        }
    }

    Rectangle {
        z: 100
        x: root.turnsRight ? courseToSteer.x - width : courseToSteer.x + courseToSteer.width
        anchors.bottom: parent.bottom
        width: courseToSteerText.width + 6 * sf
        height: courseToSteerText.height
        radius: 3 * sf
        visible: courseToSteer.visible
        color: root.colors.colorBackground

        Text {
            id: courseToSteerText
            anchors.centerIn: parent
            text: GroundCheckModel.cts.toFixed(1) + "°"
            color: root.colors.colorText
            font { family: fontBold.name; bold: true; pixelSize: Math.max(1, root.markSize) }
        }
    }

    Arrows { id: leftArrows; objectName: "leftTurnArrows"; anchors.left: parent.left; rotation: 180 }
    Arrows { id: rightArrows; objectName: "rightTurnArrows"; anchors.right: parent.right }
}
