import QtQuick 2.15

// A sketch of the look-ahead sector.
Canvas {
    id: root

    property real angle: 0
    property color lineColor: styles.bottomWidget.colorLines

    implicitWidth: 175 * sf
    implicitHeight: 75 * sf
    onAngleChanged: requestPaint()
    onLineColorChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        const half = angle / 2
        if (isNaN(half))
            return

        const apexX = width / 2
        const from = -(90 - half) * Math.PI / 180
        const to = -(90 + half) * Math.PI / 180
        context.lineWidth = 2
        context.strokeStyle = lineColor
        context.moveTo(apexX, height)
        context.arc(apexX, height, height - 6, from, to, true)
        context.lineTo(apexX, height)
        context.arc(apexX, height, height / 3, from, to, true)
        context.moveTo(apexX, 5)
        context.lineTo(apexX, height)
        context.stroke()

        context.fillStyle = styles.bottomWidget.colorControlText
        context.font = Math.round(12 * sf) + "px '" + fontSemiBold.name + "'"
        for (const share of [0.25, 0.63])
            context.fillText(half + "°", share * width, height - height / 8)
    }
}
