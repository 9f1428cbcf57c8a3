import QtQuick 2.15
import QtQuick.Shapes 1.15
import "qrc:/common/qml/Components"

// The voyage as a line under the chart, with the ship on it. A click unfolds the table of its legs.
Rectangle {
    id: widget

    property bool expanded: false
    property int selectedWaypoint: -1
    property real zoom: 1
    property real voyageDistance: 0
    property real distanceToEnd: NaN
    property real maxDepth: 0
    readonly property real barHeight: Math.round(16 * sf)
    readonly property real _inset: 10 * sf
    readonly property real _trackWidth: view.contentWidth - 2 * _inset
    readonly property real _shipX: _xOf(voyageDistance - distanceToEnd || 0)

    function _xOf(miles) {
        return Math.round(_inset + (voyageDistance > 0 ? miles / voyageDistance * _trackWidth : 0));
    }

    function _readRoute() {
        voyageDistance = VoyageModel.voyageDistance();
        maxDepth = VoyageModel.maxDepth();
        const remaining = VoyageModel.distanceToEnd();
        distanceToEnd = remaining <= voyageDistance ? remaining : NaN;
    }

    function _scrollTo(contentX) {
        view.contentX = Math.max(0, Math.min(contentX, view.contentWidth - view.width));
    }

    // Keeps what is at `anchorX` of the content in its place.
    function _zoomBy(steps, anchorX) {
        const onScreen = anchorX - view.contentX;
        const previous = zoom;
        zoom = Math.max(1, Math.min(20, zoom + steps / 2));
        _scrollTo(anchorX * zoom / previous - onScreen);
    }

    objectName: "voyageWidget"
    height: !VoyageProcessor.isVoyageActivated ? 0 : expanded ? Math.round(180 * sf) : barHeight
    radius: 3 * sf
    color: styles.voyageWidget.colorBackground

    Component.onCompleted: _readRoute()

    Connections {
        target: VoyageProcessor

        function onIsVoyageActivatedChanged() {
            widget.expanded = false;
            widget.selectedWaypoint = -1;
            widget.zoom = 1;
            widget._scrollTo(0);
        }
    }

    Connections {
        target: VoyageModel

        function onModelReset() { widget._readRoute(); }
        function onVoyageParametersChanged() { widget._readRoute(); }
    }

    MouseArea { anchors.fill: parent }

    Column {
        id: labels
        width: widget.expanded ? Math.round(45 * sf) : 0
        visible: widget.expanded

        Repeater {
            model: [qsTr("NAME"), qsTr("DPT"), qsTr("SPD"), qsTr("Course"), qsTr("ETA"), qsTr("STAY"), qsTr("ETD"), qsTr("DIST")]

            LabelVimera {
                x: 6 * sf
                height: table.height / 8
                text: modelData
                font.pixelSize: 11 * sf
                color: styles.voyageWidget.colorTitleText
            }
        }
    }

    Flickable {
        id: view
        anchors { fill: parent; leftMargin: labels.width }
        contentWidth: width * widget.zoom
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        PinchArea {
            property real appliedScale: 1

            width: view.contentWidth
            height: view.height
            onPinchStarted: appliedScale = 1
            onPinchUpdated: {
                const change = pinch.scale / appliedScale;
                widget._scrollTo(view.contentX + pinch.previousCenter.x - pinch.center.x);
                if (Math.abs(change - 1) > 0.1) {
                    appliedScale = pinch.scale;
                    widget._zoomBy(Math.sign(change - 1), pinch.center.x);
                }
            }

            MouseArea {
                anchors.fill: parent
                onWheel: widget._zoomBy(Math.sign(wheel.angleDelta.y), wheel.x)
                onClicked: {
                    if (mouse.y < track.y)
                        return;
                    widget.selectedWaypoint = -1;
                    widget.expanded = !widget.expanded;
                }
            }
        }

        Item {
            id: table
            height: Math.max(0, view.height - widget.barHeight)

            Repeater {
                model: widget.expanded ? VoyageModel : null

                ChartDelegate {
                    x: widget._xOf(StartDistanceRole)
                    width: widget._xOf(StartDistanceRole + (DistanceRole || 0)) - x
                    height: table.height
                    visible: DistanceRole !== undefined
                    maxDepth: widget.maxDepth
                    maxSpeed: VoyageModel.maxSpeed()
                }
            }
        }

        Item {
            id: track
            y: table.height
            width: view.contentWidth
            height: widget.barHeight

            Shape {
                y: track.height / 2

                ShapePath {
                    startX: widget._inset
                    strokeWidth: 2
                    strokeColor: styles.voyageWidget.colorTitleText
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [1, 2]
                    capStyle: ShapePath.FlatCap
                    fillColor: "transparent"

                    PathLine { x: widget._shipX }
                }
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: widget._shipX
                width: track.width - widget._inset - x
                height: 2
                color: styles.voyageWidget.colorTrack
            }

            Repeater {
                model: VoyageModel

                Rectangle {
                    id: dot

                    readonly property bool selected: index >= 0 && widget.selectedWaypoint === index
                    readonly property var row: model

                    objectName: "voyageWaypoint" + index
                    x: widget._xOf(StartDistanceRole) - width / 2
                    y: (track.height - height) / 2
                    width: (selected ? 15 : 10) * sf
                    height: width
                    radius: width / 2
                    color: selected ? styles.voyageWidget.colorText : styles.voyageWidget.colorTrack

                    MouseArea {
                        anchors { fill: parent; margins: -5 * sf }
                        onClicked: {
                            widget.expanded = false;
                            widget.selectedWaypoint = dot.selected ? -1 : index;
                        }
                    }

                    // Outside the view, which would clip it.
                    Loader {
                        parent: widget
                        x: Math.max(0, Math.min(dot.x - view.contentX - width / 2, widget.width - width))
                        y: -height - 4 * sf
                        active: dot.selected
                        sourceComponent: WaypointInfo { row: dot.row }
                    }
                }
            }

            ImageColored {
                objectName: "voyageShip"
                anchors.verticalCenter: parent.verticalCenter
                x: widget._shipX - width / 2
                width: 22 * sf
                height: width
                rotation: 90
                visible: !isNaN(widget.distanceToEnd)
                source: "qrc:/icons/ownship-filled.svg"
                color: styles.voyageWidget.colorText
            }
        }
    }
}
