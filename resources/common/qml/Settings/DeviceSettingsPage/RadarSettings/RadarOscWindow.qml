import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// A floating window with the video of the line ahead of the radar being edited.
Rectangle {
    id: frame

    readonly property RadarLink radar: RadarLink { radarId: -1 }
    property bool hasRpu: false
    property bool isSecondChannel: false
    // The lines of samples on display, each from 0 to 255.
    property var lines: []
    readonly property var lineColors: [styles.sideWidget.colorTextGreen, styles.sideWidget.colorTextYellow,
                                       styles.sideWidget.colorTextRed, styles.sideWidget.colorTextWhite]
    readonly property size view: parent ? Qt.size(parent.width, parent.height) : Qt.size(0, 0)

    function toggle(forRpu) {
        hasRpu = forRpu;
        radar.radarId = RadarSensorSettingsModel.getEditingRadarIndex();
        lines = [];
        visible = !visible;
    }

    function showSamples(buffer, count) {
        const samples = new Uint8Array(buffer || 0);
        const length = Math.floor(samples.length / count);
        lines = Array.from(Array(count).keys()).map(line => samples.subarray(line * length, (line + 1) * length));
    }

    function keepInView() {
        x = Math.max(0, Math.min(x, view.width - width));
        y = Math.max(0, Math.min(y, view.height - height));
    }

    component Channel: Row {
        property alias checked: button.checked
        property alias text: label.text

        signal chosen()

        spacing: 5 * sf

        RadioButtonVimera { id: button; checkable: false; onClicked: parent.chosen() }
        LabelVimera { id: label }
    }

    objectName: "radarOscWindow"
    x: view.width / 3
    y: view.height * 2 / 3
    z: 50
    width: view.width / 2
    height: view.height / 5
    visible: false
    color: styles.bottomWidget.colorBackground
    border.color: styles.controls.colorBorder
    onLinesChanged: plot.requestPaint()
    onIsSecondChannelChanged: lines = []

    Connections {
        target: frame.radar
        enabled: frame.visible

        function onReported(key) {
            if (key === RadarSettings.OscillogramData && !frame.isSecondChannel)
                frame.showSamples(RadarSensorSettingsModel.getOscillogramm(), 1);
            else if (key === RadarSettings.OscillogramDataRPU && frame.isSecondChannel)
                frame.showSamples(RadarSensorSettingsModel.getOscillogrammRPU(), 4);
        }
    }

    // Keeps clicks off what lies beneath.
    MouseArea { anchors.fill: parent }

    MouseArea {
        id: titleBar
        objectName: "radarOscTitle"
        width: parent.width
        height: 32 * sf
        drag.target: frame
        onReleased: frame.keepInView()

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 10 * sf
            spacing: 16 * sf

            LabelVimera { text: qsTr("Oscillogram"); font.pixelSize: 16 * sf }
            Channel {
                text: frame.hasRpu ? qsTr("Video channel") : qsTr("Raw")
                checked: !frame.isSecondChannel
                onChosen: frame.isSecondChannel = false
            }
            Channel {
                text: frame.hasRpu ? qsTr("RPU") : qsTr("Filter")
                checked: frame.isSecondChannel
                onChosen: frame.isSecondChannel = true
            }
            LabelVimera { visible: zone.visible; text: qsTr("Oscillograph") }
            RadarSelector {
                id: zone
                width: 110 * sf
                height: 22 * sf
                visible: frame.hasRpu && frame.isSecondChannel
                key: RadarSettings.RPU_REG14_oscill_nearzone
                texts: [qsTr("Whole line"), qsTr("Started 256")]
            }
        }

        ImageButton {
            objectName: "radarOscClose"
            anchors { right: parent.right; margins: 8 * sf; verticalCenter: parent.verticalCenter }
            width: 18 * sf
            height: width
            source: "qrc:/icons/x-lg.svg"
            onClicked: frame.visible = false
        }
    }

    Canvas {
        id: plot
        anchors { fill: parent; margins: 1; topMargin: titleBar.height }

        onPaint: {
            const context = getContext("2d");
            context.fillStyle = "black";
            context.fillRect(0, 0, width, height);
            frame.lines.forEach((samples, line) => {
                context.strokeStyle = frame.lineColors[line];
                context.beginPath();
                samples.forEach((sample, i) => context.lineTo(i * width / samples.length, height - sample * height / 256));
                context.stroke();
            });
        }
    }

    ImageColored {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 22 * sf
        height: width
        imageMargins: 4 * sf
        source: "qrc:/icons/arrow-down-right.svg"
        color: styles.sideWidget.colorTextGray

        MouseArea {
            objectName: "radarOscResize"
            anchors.fill: parent
            cursorShape: Qt.SizeFDiagCursor
            onPositionChanged: {
                const corner = mapToItem(frame, mouse.x, mouse.y);
                frame.width = Math.max(frame.view.width / 3, Math.min(corner.x, frame.view.width));
                frame.height = Math.max(frame.view.height / 6, Math.min(corner.y, frame.view.height / 3));
            }
            onReleased: frame.keepInView()
        }
    }
}
