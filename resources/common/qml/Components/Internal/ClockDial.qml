import QtQuick 2.15
import "Dates.js" as Dates

// The dial behind Clockface and ClockfaceSeconds. It shows one field of the time: `_field` 0 is the hours,
// 1 the minutes and 2 the seconds.
Item {
    id: dial

    property int hours: 0
    property int minutes: 0
    property int isPm: _isInner(hours) ? 1 : 0
    property alias indexMinutes: dial.minutes
    property color colorClockLine: styles.calendarWidget.colorClockLine
    property color colorClockDrag: styles.calendarWidget.colorClockDrag
    property color colorClockFaceText: styles.calendarWidget.colorClockFaceText

    property int _field: 0
    property int _seconds: 0
    readonly property int _current: [hours, minutes, _seconds][_field]
    readonly property real _side: Math.min(width, height)
    readonly property real _knobSize: Math.min(30, _side / 7)

    // A field has been chosen, and the next one may be shown.
    signal fieldChosen(int field)

    function setTime(hour, minute) {
        hours = Number(hour);
        minutes = Number(minute);
    }

    function clear(isStart) {
        setTime(isStart ? 0 : 23, isStart ? 0 : 59);
        _seconds = minutes;
    }

    function redraw() {
        hand.update();
    }

    function distance(x1, y1, x2, y2) {
        return Math.hypot(x2 - x1, y2 - y1);
    }

    function moveHour(x, y) {
        hours = _nearest(0, _marks(0, 1), x, y);
    }

    function moveMinute(x, y, step) {
        minutes = _nearest(1, _marks(1, step), x, y);
    }

    function _moveSecond(x, y, step) {
        _seconds = _nearest(2, _marks(2, step), x, y);
    }

    function _move(x, y, step) {
        [moveHour, moveMinute, _moveSecond][_field](x, y, step);
    }

    function _isInner(hour) {
        return hour === 0 || hour > 12;
    }

    // The outer ring of hours comes first, so that it wins a tie.
    function _marks(field, step) {
        return field === 0 ? Array.from({ length: 24 }, (_, i) => (i + 1) % 24)
                           : Array.from({ length: 60 / step }, (_, i) => i * step);
    }

    function _position(field, value) {
        const angle = 2 * Math.PI * value / (field === 0 ? 12 : 60);
        const radius = _side * (field !== 0 ? 4 : _isInner(value) ? 3 : 5) / 12;
        return Qt.point(width / 2 + radius * Math.sin(angle), height / 2 - radius * Math.cos(angle));
    }

    function _nearest(field, values, x, y) {
        const gap = value => distance(x, y, _position(field, value).x, _position(field, value).y);
        return values.reduce((best, value) => gap(value) < gap(best) ? value : best);
    }

    anchors.fill: parent

    Rectangle {
        anchors.centerIn: parent
        width: dial._side - 4
        height: width
        radius: width / 2
        color: "black"
        opacity: 0.2
    }

    Rectangle {
        id: hand

        readonly property point tip: dial._position(dial._field, dial._current)

        x: dial.width / 2
        y: (dial.height - height) / 2
        width: dial.distance(x, dial.height / 2, tip.x, tip.y)
        height: 3
        transformOrigin: Item.Left
        rotation: Math.atan2(tip.y - dial.height / 2, tip.x - x) * 180 / Math.PI
        antialiasing: true
        color: dial.colorClockLine
    }

    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: dial.colorClockLine
    }

    Repeater {
        model: dial._marks(dial._field, 5)

        BoldText {
            readonly property point centre: dial._position(dial._field, modelData)

            objectName: "dialMark" + modelData
            x: Math.round(centre.x - width / 2)
            y: Math.round(centre.y - height / 2)
            text: dial._field === 0 && modelData > 0 ? modelData : Dates.twoDigits(modelData)
            font: knobLabel.font
            color: dial.colorClockFaceText
        }
    }

    Rectangle {
        x: hand.tip.x - radius
        y: hand.tip.y - radius
        width: dial._knobSize
        height: width
        radius: width / 2
        color: touch.dragging ? dial.colorClockDrag : dial.colorClockLine

        BoldText {
            id: knobLabel
            anchors.centerIn: parent
            text: dial._field === 0 && dial._current > 0 ? dial._current : Dates.twoDigits(dial._current)
            font.bold: false
            font.pixelSize: Math.max(1, dial._knobSize / 2)
            color: dial.colorClockFaceText
        }
    }

    MouseArea {
        id: touch

        property bool held: false
        property bool dragging: false

        anchors.fill: parent
        preventStealing: true
        pressAndHoldInterval: 50

        onPressed: held = false
        onCanceled: dragging = false

        onPressAndHold: {
            const candidates = [dial._current, ...dial._marks(dial._field, 5)];
            held = true;
            dragging = dial._nearest(dial._field, candidates, mouse.x, mouse.y) === dial._current;
        }

        onPositionChanged: {
            if (dragging)
                dial._move(mouse.x, mouse.y, 1);
        }

        onReleased: {
            if (!held)
                dial._move(mouse.x, mouse.y, 5);
            if (!held || dragging || dial._field > 0)
                pause.restart();
            dragging = false;
        }
    }

    Timer { id: pause; interval: 200; onTriggered: dial.fieldChosen(dial._field) }
}
