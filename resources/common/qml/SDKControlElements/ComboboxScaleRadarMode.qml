import QtQuick 2.15

// Takes the scale box's place in radar mode: shows the radar range and steps it.
ScaleBoxFrame {
    objectName: "rangeBox"
    height: 30 * sf
    onMinusClicked: RadarModeMng.setRangeStep(false)
    onPlusClicked: RadarModeMng.setRangeStep(true)

    // Keeps clicks off the chart.
    MouseArea { anchors.fill: parent }

    Text {
        objectName: "rangeBoxText"
        anchors.centerIn: parent
        text: RadarModeMng.range
              ? Number(helpMethods.checkDistanceRead(RadarModeMng.range)).toFixed(2) + " "
                + helpMethods.unitDistanceLabel()
              : qsTr("N/D")
        color: styles.comboboxScale.colorTextLabel
        font { family: fontBold.name; bold: true; pixelSize: 16 * sf }
    }
}
