import QtQuick 2.15
import qrv.navigationData 1.0
import "qrc:/common/qml/NavigationWidget" as Navigation

// The compact navigation display: the clock and four rows, each of which a tap switches to a second quantity.
Rectangle {
    id: control

    readonly property var months: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
                                   qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
                                   qsTr("November"), qsTr("December")]
    readonly property string date: CommonModel.date
    readonly property string time: CommonModel.time

    property bool isCog: true
    property bool isSog: true
    property bool isDpt: true
    property bool isPos: true

    property bool isCogWarningState: false
    property bool isHdgWarningState: false
    property bool isSogWarningState: false
    property bool isStwWarningState: false
    property bool isDPTWarningState: false
    property bool isWindWarningState: false
    property bool isPosWarningState: false

    function dayAndMonth(date) {
        const parts = date.split(".")
        const fields = CommonModel.getDateFormat().split(".")
        const month = months[Number(parts[fields.indexOf("MM")]) - 1]
        return parts.length === 3 && month ? parts[fields.indexOf("dd")] + " " + month : values.noData
    }

    // The whole part large, the fraction and the unit small.
    function reading(number, suffix) {
        const [whole, fraction] = number.split(".")
        return values.sized(1, whole + ".") + values.sized(-1, fraction + suffix)
    }

    function courseReading(degrees, correction) {
        return isNaN(degrees) ? values.noData
                              : reading(values.courseText(degrees), "°" + values.correctionText(correction, "°"))
    }

    function speedReading(knots) {
        return isNaN(knots) ? values.noData : reading(helpMethods.checkVesselSpeedRead(knots).toFixed(1),
                                                      " " + helpMethods.unitVesselSpeedLabel())
    }

    function depthReading(metres) {
        return isNaN(metres) ? values.noData
                             : reading(helpMethods.checkDepthRead(metres).toFixed(2), " " + helpMethods.unitDepthLabel())
    }

    component ClockLabel: Navigation.FittedText {
        anchors.verticalCenter: parent.verticalCenter
        availableWidth: parent.width / 2
        color: styles.sideWidget.colorTextWhite
        font.pixelSize: 16 * sf
    }

    component PlaceLabel: Text {
        width: parent.width
        height: parent.height / 2
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12 * sf
        color: styles.sideWidget.colorTextWhite
        font.family: fontDroid.name
        font.pixelSize: 20 * sf
    }

    objectName: "navigationWidget"
    implicitHeight: rows.height + 5 * sf
    clip: true
    color: styles.pick("#151D1E", "#162623", "#1A2F2C")

    Navigation.NavigationValues { id: values }

    Connections {
        target: NavigationWidgetModel

        function onDataTypeDataChanged(role, status) {
            const isWarning = status !== NavigationData.DataState_Normal
            switch (role) {
            case NavigationData.COG_ROLE: control.isCogWarningState = isWarning; break
            case NavigationData.HDG_ROLE: control.isHdgWarningState = isWarning; break
            case NavigationData.SOG_ROLE: control.isSogWarningState = isWarning; break
            case NavigationData.STW_ROLE: control.isStwWarningState = isWarning; break
            case NavigationData.DPT_ROLE: control.isDPTWarningState = isWarning; break
            case NavigationData.WIND_ROLE: control.isWindWarningState = isWarning; break
            case NavigationData.POS_ROLE: control.isPosWarningState = isWarning; break
            }
        }
    }

    Column {
        id: rows
        x: 8 * sf
        width: parent.width - 2 * x

        Item {
            width: parent.width
            height: Math.round(32 * sf)

            ClockLabel { objectName: "navigationTime"; text: control.time; font.family: fontDroid.name }
            ClockLabel {
                objectName: "navigationDate"
                anchors.right: parent.right
                transformOrigin: Item.Right
                text: control.dayAndMonth(control.date)
                font.family: fontMedium.name
            }
            Separator {}
        }

        ToggleRow {
            objectName: "navigationCourse"
            showsFirst: control.isCog
            firstName: qsTr("COG")
            secondName: qsTr("HDG")
            isFirstWarning: control.isCogWarningState
            isSecondWarning: control.isHdgWarningState
            value: showsFirst ? control.courseReading(values.cog, 0)
                              : control.courseReading(values.heading, values.headingCorrection)
            onClicked: control.isCog = !control.isCog
        }

        ToggleRow {
            objectName: "navigationSpeed"
            showsFirst: control.isSog
            firstName: qsTr("SOG")
            secondName: qsTr("STW")
            isFirstWarning: control.isSogWarningState
            isSecondWarning: control.isStwWarningState
            value: control.speedReading(showsFirst ? values.sog : values.stw)
            onClicked: control.isSog = !control.isSog
        }

        ToggleRow {
            objectName: "navigationDepth"
            showsFirst: control.isDpt
            firstName: qsTr("DPT")
            secondName: qsTr("Wind")
            isFirstWarning: control.isDPTWarningState
            isSecondWarning: control.isWindWarningState
            hasLine: ExternalDevices.isEchoAvailable || ExternalDevices.isWeatherDeviceAvailable
            value: showsFirst ? control.depthReading(EchoSounderDiagramModel.currentDepth) : values.windText("<br>")
            onClicked: control.isDpt = !control.isDpt
        }

        ToggleRow {
            id: positionRow
            objectName: "navigationPosition"
            contentHeight: 44 * sf
            showsFirst: control.isPos
            firstName: qsTr("POS")
            secondName: qsTr("RIV")
            isFirstWarning: control.isPosWarningState || control.isCogWarningState
            onClicked: control.isPos = !control.isPos

            // The two coordinates shrink together, so that their digits stay lined up.
            Column {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.isPos
                spacing: -2 * sf
                transformOrigin: Item.Left
                scale: width > parent.width ? Math.max(parent.width, 0) / width : 1

                Text {
                    id: latitude
                    objectName: "navigationLatitude"
                    leftPadding: values.hasPosition ? digit.advanceWidth : 0
                    text: values.latitudeText + values.latitudeCorrectionText
                    textFormat: Text.StyledText
                    color: positionRow.valueColor
                    font.family: fontDroid.name
                    font.pixelSize: 20 * sf

                    TextMetrics { id: digit; text: "0"; font: latitude.font }
                }
                Text {
                    objectName: "navigationLongitude"
                    text: values.longitudeText + values.longitudeCorrectionText
                    textFormat: Text.StyledText
                    color: latitude.color
                    font: latitude.font
                }
            }

            Item {
                anchors.fill: parent
                visible: !control.isPos

                PlaceLabel { objectName: "navigationAreaName"; text: values.areaName || values.noData }
                PlaceLabel { objectName: "navigationDistanceMark"; y: height; text: values.distanceMark || values.noData }
            }
        }
    }
}
