import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// A picture that came with the chart. It starts fitted to the page; wheel, pinch and double click enlarge it.
Flickable {
    id: view

    readonly property real _mostZoom: 32
    property real zoom: 1

    // `fixedPoint` is in the content, and stays where it is on the page.
    function zoomTo(wanted, fixedPoint) {
        const factor = Math.max(1, Math.min(_mostZoom, wanted)) / zoom;
        const x = contentX + fixedPoint.x * (factor - 1);
        const y = contentY + fixedPoint.y * (factor - 1);
        zoom *= factor;
        contentX = Math.max(0, Math.min(x, contentWidth - width));
        contentY = Math.max(0, Math.min(y, contentHeight - height));
    }

    objectName: "objectPicture"
    contentWidth: width * zoom
    contentHeight: height * zoom
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}
    ScrollBar.horizontal: ThemedScrollBar {}

    PinchArea {
        property real startZoom: 1

        width: view.contentWidth
        height: view.contentHeight
        onPinchStarted: startZoom = view.zoom
        onPinchUpdated: {
            view.contentX += pinch.previousCenter.x - pinch.center.x;
            view.contentY += pinch.previousCenter.y - pinch.center.y;
            view.zoomTo(startZoom * pinch.scale, pinch.center);
        }

        Image {
            anchors.fill: parent
            source: ObjectTableModel.picSource
            fillMode: Image.PreserveAspectFit
            mipmap: true
            // Most are drawn on white, which would spoil night vision.
            opacity: [1, 0.5][sdkView.palette] || 0.25
        }

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: view.zoomTo(view.zoom * 1.5, Qt.point(mouse.x, mouse.y))
            onWheel: view.zoomTo(view.zoom * (1 + 0.1 * wheel.angleDelta.y / 120),
                                 Qt.point(view.contentX + view.width / 2, view.contentY + view.height / 2))
        }
    }
}
