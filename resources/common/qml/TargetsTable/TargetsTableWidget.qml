import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/LogbookWidget/Components"

// The table of all targets, or the details of one, between a title bar and a bar that governs the refresh.
Rectangle {
    id: widget

    readonly property bool showsDetails: TargetsTableModel.mode === 1
    property int secondsSinceRefresh: 0

    function refresh() {
        TargetsTableModel.refresh();
        secondsSinceRefresh = 0;
    }

    color: styles.bottomWidget.colorBackground

    onVisibleChanged: {
        TargetsTableModel.setMode(0);
        if (visible)
            refresh();
    }
    Component.onCompleted: refresh()

    Timer {
        interval: 1000
        repeat: true
        running: widget.visible
        onTriggered: {
            ++widget.secondsSinceRefresh;
            if (period.currentValue > 0 && widget.secondsSinceRefresh > period.currentValue)
                widget.refresh();
        }
    }

    PanelTitleBar {
        id: topBar
        title: widget.showsDetails ? qsTr("Detailed information") : qsTr("Targets table")
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }

        TargetsTable { objectName: "targetsTable"; anchors.fill: parent; visible: !widget.showsDetails }
        TargetDetailsTable { objectName: "targetDetailsTable"; anchors.fill: parent; visible: widget.showsDetails }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(46 * sf)
        color: styles.bottomWidget.colorBarBackground

        Row {
            x: 8 * sf
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14 * sf

            BarButtonVimera {
                objectName: "targetsBack"
                visible: widget.showsDetails
                text: qsTr("Back")
                onClicked: TargetsTableModel.setMode(0)
            }

            BarButtonVimera {
                objectName: "targetsUpdate"
                visible: !widget.showsDetails
                text: qsTr("Update")
                onClicked: widget.refresh()
            }

            ComboBoxVimera {
                id: period
                objectName: "targetsRefreshPeriod"
                visible: !widget.showsDetails
                width: 100 * sf
                textRole: "text"
                valueRole: "seconds"
                currentIndex: 2
                model: [
                    { text: qsTr("Manual"), seconds: 0 },
                    { text: qsTr("1 sec"), seconds: 1 },
                    { text: qsTr("3 sec"), seconds: 3 },
                    { text: qsTr("5 sec"), seconds: 5 },
                    { text: qsTr("15 sec"), seconds: 15 },
                    { text: qsTr("30 sec"), seconds: 30 }
                ]
            }

            BarLabelVimera {
                height: period.height
                visible: !widget.showsDetails
                font.pixelSize: 14 * sf
                text: qsTr("Table was updated ") + widget.secondsSinceRefresh + qsTr(" sec. ago")
            }
        }
    }
}
