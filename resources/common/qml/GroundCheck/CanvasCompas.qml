import QtQuick 2.15

// A tape of bearings with the current course at its middle.
Canvas {
    id: root

    property int visibleAngle: 180
    property double currentAngle: 0
    // Degrees between labels.
    property int generalizationValue: 20
    property color colorText: styles.groundCheckWidget.colorText
    property color colorLines: styles.groundCheckWidget.colorLines

    readonly property int firstAngle: isNaN(currentAngle) ? 0 : Math.floor(currentAngle - visibleAngle / 2)

    function label(angle) {
        return ({ 0: "N", 90: "E", 180: "S", 270: "W" })[angle] || angle
    }

    function tick(context, x, lineWidth, top, bottom) {
        context.fillStyle = colorLines
        context.fillRect(x - lineWidth / 2, top, lineWidth, bottom - top)
    }

    onVisibleAngleChanged: requestPaint()
    onFirstAngleChanged: requestPaint()
    onGeneralizationValueChanged: requestPaint()
    onColorTextChanged: requestPaint()
    onColorLinesChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.font = Math.max(1, Math.round(0.5 * height)) + "px '" + fontSemiBold.name + "'"
        context.textAlign = "center"
        for (let i = 0; i < visibleAngle; ++i) {
            const angle = (firstAngle + i + 360) % 360
            const x = Math.floor(i * width / visibleAngle)
            if (angle % generalizationValue === 0) {
                // A figure cut by the edge reads as another one: it shows only once it is whole.
                const text = label(angle)
                const halfWidth = context.measureText(text).width / 2
                context.fillStyle = colorText
                if (x - 1 - halfWidth >= 0 && x - 1 + halfWidth <= width)
                    context.fillText(text, x - 1, 0.45 * height)
                tick(context, x, 4, 0.55 * height, height)
            } else if (angle % Math.floor(generalizationValue / 5) === 0) {
                tick(context, x, 2, 0.6 * height, height - 2)
            }
        }
    }
}
