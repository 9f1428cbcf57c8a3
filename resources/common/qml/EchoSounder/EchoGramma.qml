import QtQuick 2.15
import Charts 1.0
import qrv.settings 1.3

// The depth profile of the last minutes, with the clearance line and the control-depth line over it.
Rectangle {
    id: root

    property int depthScale: 5 // metres
    property int timeScale: 900 // seconds
    property int timeMultiplier: 5 // pixels a second
    property int rIndention: 10
    property int tIndention: 8 * sf
    property int bIndention: 20 * sf
    property string rightSideTime

    readonly property real depthSpan: height - tIndention - bIndention
    readonly property real lineWidth: width - rIndention - 2

    function repaint() {
        EchoSounderDiagramModel.getInitData(plot.plotWidth, plot.height, bIndention, depthScale, timeMultiplier)
        followScrolling()
    }

    function showNewest() {
        view.cancelFlick()
        view.contentX = view.contentWidth - view.width
    }

    function followScrolling() {
        EchoSounderDiagramModel.onContentXChanged(view.contentX + view.width)
        updateTime()
    }

    function updateTime() {
        const secondsBack = (view.contentWidth - view.contentX - view.width) / timeMultiplier
        rightSideTime = EchoSounderDiagramModel.timeText(secondsBack)
    }

    function levelOf(depth) {
        return isNaN(depth) ? 0 : tIndention + depth * depthSpan / depthScale
    }

    function depthAt(level) {
        return Math.min(Math.max((level - tIndention) * depthScale / depthSpan, 0), depthScale)
    }

    function isInRange(depth) {
        return depth >= 0 && depth <= depthScale
    }

    // In the operator's depth unit; the lines themselves are placed in metres.
    function depthText(metres) {
        return helpMethods.checkDepthRead(metres).toFixed(1) + " " + helpMethods.unitDepthLabel()
    }

    // It stands above its line, or under it where the top of the plot leaves no room.
    component LineLabel: Text {
        x: 14 * sf
        y: parent.y < height ? parent.height : -height
        color: Qt.lighter(parent.color, 1.4) // Thin strokes need more light than a line.
        style: Text.Outline
        styleColor: styles.echosounderWidget.colorBackground
        font.family: fontBold.name
        font.bold: true
        font.pixelSize: 14 * sf
    }

    color: styles.echosounderWidget.colorBackground

    onDepthScaleChanged: EchoSounderDiagramModel.onDepthScaleChanged(depthScale)
    onBIndentionChanged: EchoSounderDiagramModel.onBottomIndChanged(bIndention)
    onTimeMultiplierChanged: EchoSounderDiagramModel.onMultiplierChanged(timeMultiplier)

    Component.onCompleted: {
        showNewest()
        plot.setModel(EchoSounderDiagramModel)
        repaint()
    }
    Component.onDestruction: plot.setModel(null)

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: root.visible
        onTriggered: {
            root.updateTime()
            EchoSounderDiagramModel.onDataUpdate()
        }
    }

    Flickable {
        id: view
        objectName: "echoHistory"
        anchors { fill: parent; topMargin: root.tIndention; rightMargin: root.rIndention + 2 }
        contentWidth: root.timeScale * root.timeMultiplier
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        clip: true

        onContentXChanged: root.followScrolling()
        onWidthChanged: Qt.callLater(root.showNewest)

        ChartDrawer {
            id: plot
            objectName: "echoPlot"
            // A picture of the whole 15 minutes would take tens of megabytes: the item covers only what is shown.
            x: view.contentX
            width: view.width
            height: Math.max(view.contentHeight, 0)
            plotWidth: view.contentWidth
            shownRect: Qt.rect(view.contentX, 0, view.width, height)
            fillColor: root.color
            font.family: fontSemiBold.name
            // The time labels have to fit into the bottom indent.
            font.pixelSize: Math.min((height / 80 + 6) * sf, root.bIndention * 0.65)
            chartFillType: ChartDrawer.HORIZONTAL_AXIS
            chartFillColor: styles.echosounderWidget.fillColor
            pointType: ChartDrawer.POINT
            pointSize: 0
            lineWidth: 0

            axisX {
                visible: true
                name: "X"
                color: "transparent"
                width: 0
                position: ChartAxis.CUSTOM
                labelsGradation: 1
                labelsPosition: ChartAxis.HORIZ_LOWER_SIDE
                labelsColor: styles.echosounderWidget.colorScale
            }
            axisY {
                visible: true
                name: "Y"
                color: styles.echosounderWidget.colorScale
                width: 4
                position: ChartAxis.CUSTOM
                labelOffset: 5
                labelsGradation: 1
                labelsPosition: ChartAxis.HORIZ_LOWER_SIDE
                labelsColor: styles.echosounderWidget.colorScale
            }
            grid {
                visible: true
                color: styles.naviWidget.colorLine
                width: 1
                gridType: ChartGrid.FULL_GRID
                lineType: ChartGrid.DASHED
                gradationHor: 1
                gradationVer: 1
            }

            onHeightChanged: EchoSounderDiagramModel.onHeightChanged(height)
        }
    }

    Rectangle {
        readonly property real depth: EchoSounderDiagramModel.clearenceLineDepth

        objectName: "echoClearanceLine"
        y: root.levelOf(depth)
        width: root.lineWidth
        height: 2
        visible: EchoSounderDiagramModel.clearenceEnabled && root.isInRange(depth)
        color: styles.echosounderWidget.colorAlarmLine

        LineLabel {
            objectName: "echoClearanceDepth"
            text: root.depthText(parent.depth)
        }
    }

    WarningLine {
        id: controlLine

        readonly property real depth: EchoSounderDiagramModel.controlLineDepth

        objectName: "echoControlLine"
        restY: root.levelOf(depth) - 1
        minimumY: root.tIndention
        maximumY: root.height - root.bIndention
        width: root.lineWidth
        visible: isDragged || (EchoSounderDiagramModel.controlDepthEnabled && root.isInRange(depth))
        color: styles.echosounderWidget.colorControlLine

        onDropped: Settings.Echo.setSetting(EchoSettings.ALARMS_DEPTH_CONTROL_DEPTH, root.depthAt(lineY).toFixed(1))

        Image {
            x: 5 * sf
            anchors.verticalCenter: parent.verticalCenter
            width: 7 * sf
            height: 17 * sf
            mipmap: true
            source: "qrc:/common/images/Echosounder/" + styles.paletteString + "/ArrowTwoHeads.png"
        }

        LineLabel {
            objectName: "echoControlDepth"
            text: root.depthText(controlLine.isDragged ? root.depthAt(controlLine.y) : controlLine.depth)
        }
    }
}
