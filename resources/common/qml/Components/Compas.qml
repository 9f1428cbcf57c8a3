import QtQuick 2.15

// A compass tape with `currentAngle` in the middle.
Item {
    id: control

    property int visibleAngle: 180
    property double currentAngle: 0.0
    property int generalizationValue: 1
    property color colorText: "black"
    property color colorLine: "blue"

    function angleToChar(angle) {
        return { 0: "N", 90: "E", 180: "S", 270: "W", 360: "N" }[angle] || angle;
    }

    function _paint(context) {
        const minorStep = Math.floor(generalizationValue / 5);
        const labelWidth = Math.floor(width / visibleAngle) * generalizationValue;
        const first = Math.floor(currentAngle - visibleAngle / 2);
        context.reset();
        context.fillStyle = colorText;
        context.strokeStyle = colorLine;
        context.font = Math.max(1, Math.round(height / 2)) + "px sans-serif";
        context.textAlign = "center";
        for (let i = 0; i < visibleAngle; ++i) {
            const turned = first + i;
            const angle = turned < 0 ? turned + 360 : turned > 360 ? turned - 360 : turned;
            const x = Math.floor(i * width / visibleAngle) - 1;
            if (angle % generalizationValue === 0) {
                context.fillText(angleToChar(angle), x, 10, labelWidth);
                _tick(context, x, 11, height, 2);
            } else if (minorStep > 0 && angle % minorStep === 0) {
                _tick(context, x, 12, height - 2, 1);
            }
        }
    }

    function _tick(context, x, top, bottom, lineWidth) {
        context.lineWidth = lineWidth;
        context.beginPath();
        context.moveTo(x, top);
        context.lineTo(x, bottom);
        context.stroke();
    }

    onVisibleAngleChanged: canvas.requestPaint()
    onCurrentAngleChanged: canvas.requestPaint()
    onGeneralizationValueChanged: canvas.requestPaint()
    onColorTextChanged: canvas.requestPaint()
    onColorLineChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: control._paint(getContext("2d"))
    }
}
