import QtQuick 2.15

// An arrow that runs up the page and then bends by `turn` degrees, positive to starboard.
Canvas {
    property real turn: 0
    property real headLength: 40 * sf
    readonly property color ink: styles.voyageWidget.colorArrow

    onTurnChanged: requestPaint()
    onInkChanged: requestPaint()
    onHeadLengthChanged: requestPaint()
    onPaint: {
        const size = Math.min(width, height);
        const head = Math.min(headLength, size / 4);
        const radius = size / 6;
        const reach = size / 8;
        const angle = Math.abs(turn) * Math.PI / 180;
        const context = getContext("2d");
        context.reset();
        context.translate(width / 2, height / 2);
        context.scale(turn < 0 ? -1 : 1, 1);
        // Half the bend's width to the side, so that the whole figure is centred.
        context.translate(-(radius * (1 - Math.cos(angle)) + (reach + head) * Math.sin(angle)) / 2, 0);
        context.strokeStyle = context.fillStyle = ink;
        context.lineWidth = head * 0.45;

        context.beginPath();
        context.moveTo(0, size * 0.45);
        context.lineTo(0, 0);
        if (angle > 0)
            context.arc(radius, 0, radius, Math.PI, Math.PI + angle);
        context.translate(radius * (1 - Math.cos(angle)), -radius * Math.sin(angle));
        context.rotate(angle);
        context.lineTo(0, -reach - 1);
        context.stroke();

        context.beginPath();
        context.moveTo(-head * 0.6, -reach);
        context.lineTo(0, -reach - head);
        context.lineTo(head * 0.6, -reach);
        context.fill();
    }
}
