import QtQuick 2.15
import qrv.settings 1.3

// The chart's scale bar: one distance unit in tenths, or at small scales ten units in fifths.
Item {
    id: control

    property string sceneName: "main"
    property double scale: 0.0
    property int unitDistance: Settings.ECS.getSetting(EcsSettings.UNITS_DISTANCE)
    property int unitDepth: Settings.ECS.getSetting(EcsSettings.UNITS_DEPTH)
    property alias scaleBarWidth: bar.width

    readonly property bool _isSmallScale: scale > 80000
    readonly property var _bandColors: _isSmallScale
        ? [styles.mapWidget.colorHugeScaleFirst, styles.mapWidget.colorHugeScaleSecond]
        : [styles.mapWidget.colorSmallScaleSecond, styles.mapWidget.colorSmallScaleFirst]

    // The chart has to be drawn at the new scale before it can be measured.
    function startRecalcHeight() {
        afterRedraw.restart();
    }

    function recalcHeight() {
        const unitPixels = CommonModel.getOneNmInPixels(sceneName) / (unitDistance === 1 ? 1.852 : 1);
        bar.height = _isSmallScale ? 10 * unitPixels : unitPixels;
    }

    function recalcLabel() {
        unitLabel.text = (unitDistance === 0 ? qsTr("nm") : qsTr("km")) + ", "
                       + (unitDepth === 0 ? qsTr("m") : qsTr("ft"));
    }

    width: bar.width + unitLabel.width + 5
    height: Math.max(bar.height, unitLabel.height)
    clip: true

    onScaleChanged: startRecalcHeight()
    Component.onCompleted: recalcLabel()

    Timer { id: afterRedraw; interval: 100; onTriggered: control.recalcHeight() }
    Timer { interval: 1000; running: control.sceneName === "overview"; onTriggered: control.recalcHeight() }

    Connections {
        target: Settings.ECS
        function onSettingChanged(id, value) {
            if (Number(id) === EcsSettings.UNITS_DISTANCE) {
                control.unitDistance = value;
                control.recalcHeight();
                control.recalcLabel();
            } else if (Number(id) === EcsSettings.UNITS_DEPTH) {
                control.unitDepth = value;
                control.recalcLabel();
            }
        }
    }

    Item {
        id: bar
        anchors.bottom: parent.bottom
        width: 8

        Repeater {
            id: bands
            model: control._isSmallScale ? 5 : 10

            Rectangle {
                y: index * height
                width: bar.width
                height: bar.height / bands.count
                color: control._bandColors[index % 2]
            }
        }
    }

    Text {
        id: unitLabel
        anchors.bottom: parent.bottom
        x: bar.width + 4
        visible: control.sceneName === "main"
        font.family: fontBold.name
        font.pointSize: 15 * sf
        color: styles.mapWidget.colorSmallScaleSecond
        style: Text.Outline
        styleColor: styles.palette === 0 ? "white" : "black"
    }
}
