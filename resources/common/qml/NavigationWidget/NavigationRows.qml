import QtQuick 2.15
import qrv.navigationData 1.0
import Tooltips 1.0
import "qrc:/common/qml/Components"

// The rows that the configurable panel can show. A row's place in `all` is its number in the stored list.
Item {
    id: root

    readonly property list<Component> all: [
        Component {
            NavigationRow {
                objectName: "navigationRowCog"
                role: NavigationData.COG_ROLE
                name: qsTr("COG")
                tooltipId: TooltipController.COG
                value: root.course(values.cog, "")
                nameAlarmColor: styles.naviWidget.colorTextContentAlarm
                valueAlarmColor: styles.naviWidget.colorTextContentAlarm
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowHdg"
                role: NavigationData.HDG_ROLE
                name: qsTr("HDG")
                tooltipId: TooltipController.HDG
                value: root.course(values.heading, values.correctionText(values.headingCorrection.toFixed(1), "°"))
                nameAlarmColor: styles.naviWidget.colorTextContentAlarm
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowSog"
                role: NavigationData.SOG_ROLE
                name: qsTr("SOG")
                tooltipId: TooltipController.SOG
                value: root.speed(values.sog, 0)
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowStw"
                role: NavigationData.STW_ROLE
                name: qsTr("STW")
                tooltipId: TooltipController.STW
                value: root.speed(values.stw, values.stwCorrection)
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowDpt"
                role: NavigationData.DPT_ROLE
                name: qsTr("DPT")
                tooltipId: TooltipController.DPTH
                value: root.reading(helpMethods.checkDepthRead(EchoSounderDiagramModel.currentDepth), 2,
                                    values.sized(-2, " " + helpMethods.unitDepthLabel()))
                showsInfo: false

                ComboBoxVimera {
                    objectName: "navigationDepthReference"
                    width: 85 * sf
                    autoWidth: false
                    model: [qsTr("Waterline"), qsTr("Transducer"), qsTr("Keel")]
                    currentIndex: EchoSounderDiagramModel.depthType
                    onActivated: EchoSounderDiagramModel.depthType = index
                }
            }
        },
        Component {
            NavigationRow {
                id: positionRow
                objectName: "navigationRowPos"
                implicitHeight: 56 * sf
                role: NavigationData.POS_ROLE
                name: qsTr("POS")
                tooltipId: TooltipController.POSITION
                value: "LAT&nbsp;&nbsp;<b>" + values.latitudeText + "</b>" + values.latitudeCorrectionText
                       + "<br>LON <b>" + values.longitudeText + "</b>" + values.longitudeCorrectionText
                valuePixelSize: 17 * sf
                info: values.noData
                showsInfo: false
                nameNote: info
                isDoubtful: !NavigationWidgetModel.isHdopGood

                RmsCell {
                    height: positionRow.height
                    rms: values.rms
                    color: positionRow.fillOf(status, styles.naviWidget.colorSkpBackground)
                    textColor: positionRow.inkOf(status, styles.naviWidget.colorTextContentWarning)
                }
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowRot"
                role: NavigationData.ROT_ROLE
                name: qsTr("ROT")
                tooltipId: TooltipController.ROT
                value: root.reading(values.rateOfTurn, 1, "°" + values.sized(-2, "/" + qsTr("min")))
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowWater"
                implicitHeight: 56 * sf
                name: qsTr("WATER")
                tooltipId: TooltipController.WATER_AREA
                value: root.chartText(values.distanceMark) + "<br>" + root.chartText(values.areaName)
                valuePixelSize: 17 * sf
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowWind"
                role: NavigationData.WIND_ROLE
                name: qsTr("WIND")
                tooltipId: TooltipController.WIND
                value: values.windText("&nbsp;&nbsp;")
            }
        },
        Component {
            NavigationRow {
                objectName: "navigationRowDistance"
                name: qsTr("TRIP") + "/\n" + qsTr("TOTAL")
                value: "<b>" + helpMethods.checkDistanceRead(values.tripDistance).toFixed(1) + "/"
                       + helpMethods.checkDistanceRead(values.totalDistance).toFixed(1) + "</b>"
                       + values.sized(-2, " " + helpMethods.unitDistanceLabel())
            }
        }
    ]

    function reading(number, decimals, suffix) {
        return isNaN(number) ? values.noData : "<b>" + number.toFixed(decimals) + "</b>" + suffix
    }

    function course(degrees, correction) {
        if (isNaN(degrees))
            return values.noData
        return "<b>" + values.courseText(degrees) + "</b>°" + values.sized(-1, correction)
    }

    function speed(knots, correctionKnots) {
        const unit = " " + helpMethods.unitVesselSpeedLabel()
        const correction = values.correctionText(helpMethods.checkVesselSpeedRead(correctionKnots).toFixed(1), unit)
        return reading(helpMethods.checkVesselSpeedRead(knots), 1, values.sized(-2, unit + correction))
    }

    // Names come from chart files, so they must not be taken for markup.
    function chartText(text) {
        return text === "" ? values.noData : text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
    }

    visible: false

    NavigationValues { id: values }
}
