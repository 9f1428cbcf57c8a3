import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The radar's range, between the arrows that step it.
RadarField {
    component Arrow: ImageButton {
        width: 24 * sf
        height: width
        color: styles.bottomWidget.colorText
    }

    text: qsTr("Radar image range")

    RadarValue { id: range; key: RadarSettings.RangeNm }
    RadarValue { id: canGrow; key: RadarSettings.RangeUpEnabled }
    RadarValue { id: canShrink; key: RadarSettings.RangeDownEnabled }

    Row {
        spacing: 10 * sf

        Arrow {
            objectName: "radarRangeUp"
            source: "qrc:/common/images/Components/Day/Open_arrow.png"
            rotation: 180
            enabled: canGrow.flag
            onClicked: radar.set(RadarSettings.RangeUp)
        }
        LabelVimera {
            objectName: "radarRange"
            width: 50 * sf
            height: 24 * sf
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 0.85
            text: helpMethods.checkDistanceRead(range.number).toFixed(2) + "\n" + helpMethods.unitDistanceLabel()
        }
        Arrow {
            objectName: "radarRangeDown"
            source: "qrc:/common/images/Components/" + styles.paletteString + "/Open_arrow.png"
            enabled: canShrink.flag
            onClicked: radar.set(RadarSettings.RangeDown)
        }
    }
}
