import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Voyage"
import "qrc:/common/qml/Voyage/VoyageTexts.js" as Texts

// The "ROUTE" page of the left panel: the next turn, and how far it is to there and to the end.
Rectangle {
    id: page

    property real arrowHeight: 40 * sf
    property string routeName: ""
    property int waypointCount: 0
    property int target: 0
    property real nextDirection: NaN
    property real turn: 0
    property real toWheelOver: NaN
    property real toEnd: NaN
    property real bearing: NaN

    component Reading: Column {
        property alias title: titleLabel.text
        property alias value: valueLabel.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        LabelVimera {
            id: titleLabel
            anchors.horizontalCenter: parent.horizontalCenter
            color: styles.voyageWidget.colorTitleText
        }
        LabelVimera {
            id: valueLabel
            width: parent.width
            height: 24 * sf
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font.pixelSize: 18 * sf
            color: styles.voyageWidget.colorValueText
        }
    }

    function _read() {
        routeName = VoyageModel.voyageName();
        waypointCount = VoyageModel.getWpList().length;
        toWheelOver = VoyageModel.distanceToWOL();
        // From the wheel-over line on both directions are the new course, but the turn is still to be made.
        const isTurning = toWheelOver === 0 && target === VoyageModel.nextWpIndex();
        target = VoyageModel.nextWpIndex();
        nextDirection = VoyageModel.nextLagDirection();
        if (!isTurning)
            turn = Math.round(Texts.turn(nextDirection - VoyageModel.currentLagDirection())) || 0;
        toEnd = VoyageModel.distanceToEnd();
        bearing = VoyageModel.bearingToNextWp();
    }

    function _distanceText(miles) {
        const distance = helpMethods.checkDistanceRead(miles);
        if (!helpMethods.unitDistance && distance < 1)
            return Texts.quantity(distance * 1000, 0, qsTr("m"));
        return Texts.quantity(distance, 1, helpMethods.unitDistanceLabel());
    }

    function _step(waypoints) {
        target += waypoints;
        VoyageModel.newWaypointSelected(target);
    }

    objectName: "voyageArrow"
    color: styles.voyageWidget.colorBackground

    Component.onCompleted: _read()

    Connections {
        target: VoyageModel

        function onModelReset() { page._read(); }
        function onVoyageParametersChanged() { page._read(); }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 6 * sf }
        spacing: 2 * sf

        RowLayout {
            Layout.fillHeight: false

            VoyageNavButton {
                objectName: "voyagePrevious"
                Layout.preferredWidth: 50 * sf
                Layout.preferredHeight: 50 * sf
                direction: "prev"
                enabled: page.target - 1 >= 0
                onClicked: page._step(-1)
            }
            LabelVimera {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Texts.quantity(page.nextDirection, 1, "°")
                font.pixelSize: 26 * sf
                color: styles.voyageWidget.colorValueText
            }
            VoyageNavButton {
                objectName: "voyageNext"
                Layout.preferredWidth: 50 * sf
                Layout.preferredHeight: 50 * sf
                enabled: page.target + 1 < page.waypointCount - 1
                onClicked: page._step(1)
            }
        }

        TurnArrow {
            Layout.fillWidth: true
            Layout.fillHeight: true
            turn: page.turn
            headLength: page.arrowHeight
        }

        RowLayout {
            Layout.fillHeight: false

            Reading { objectName: "voyageToWheelOver"; title: qsTr("WOL"); value: page._distanceText(page.toWheelOver) }
            Reading { objectName: "voyageBearing"; title: qsTr("BRG"); value: Texts.quantity(page.bearing, 1, "°") }
            Reading { objectName: "voyageToEnd"; title: qsTr("END"); value: page._distanceText(page.toEnd) }
        }

        LabelVimera {
            Layout.fillWidth: true
            Layout.preferredHeight: 24 * sf
            horizontalAlignment: Text.AlignHCenter
            text: page.routeName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14 * sf
            color: styles.voyageWidget.colorDateText
        }
    }
}
