import QtQuick 2.15
import WindQmlModel 1.0
import "qrc:/common/js/Methods.js" as Methods

// The navigation values as properties that a display can bind to, and the texts that both displays share.
Item {
    id: root

    readonly property string noData: qsTr("N/D")

    property real cog: OwnShip.cog()
    property real heading: OwnShip.hdg()
    property real headingCorrection: OwnShip.deltaHeading()
    property real sog: OwnShip.sog()
    property real stw: OwnShip.stw()
    property real stwCorrection: OwnShip.deltaStw()
    property real rateOfTurn: OwnShip.rot()
    property real rms: OwnShip.rms()
    property real latitude: OwnShip.position().latitude
    property real longitude: OwnShip.position().longitude
    property real latitudeCorrection: OwnShip.deltaLat()
    property real longitudeCorrection: OwnShip.deltaLon()
    property string areaName: NavigationWidgetModel.areaName()
    property string distanceMark: NavigationWidgetModel.distanceMark()
    property real tripDistance: NavigationWidgetModel.getTripDistance()
    property real totalDistance: NavigationWidgetModel.getTotalDistance()
    property var windInfo: windModel.windInfo()

    readonly property bool hasPosition: !isNaN(latitude) && !isNaN(longitude)
    readonly property string latitudeText: hasPosition ? Methods.latString(latitude) : noData
    readonly property string longitudeText: hasPosition ? Methods.lonString(longitude) : noData
    readonly property string latitudeCorrectionText: positionCorrectionText(latitudeCorrection)
    readonly property string longitudeCorrectionText: positionCorrectionText(longitudeCorrection)


    // Angle and speed, and after the separator the unit and the kind of wind.
    function windText(separator) {
        if (windInfo.length === 0)
            return noData
        const speed = helpMethods.checkWindSpeedRead(windInfo[0]).toFixed(1)
        return windInfo[1].toFixed(1) + helpMethods.unitVesselCourse() + "-<b>" + speed + "</b>"
                + sized(-2, separator + helpMethods.unitWindSpeedLabel() + " " + windTypeName(windInfo[4]))
    }

    // Styled text in a font size that is some steps larger or smaller.
    function sized(steps, text) {
        return "<font size=\"" + (3 + steps) + "\">" + text + "</font>"
    }

    // One decimal, from 0.0 to 359.9.
    function courseText(degrees) {
        const tenths = Math.round(degrees * 10) % 3600
        return ((tenths + 3600) % 3600 / 10).toFixed(1)
    }

    // An operator's correction with its sign; nothing when there is none.
    function correctionText(number, unit) {
        return Number(number) === 0 ? "" : (Number(number) > 0 ? " +" : " ") + number + unit
    }

    function positionCorrectionText(degrees) {
        return hasPosition && degrees !== 0 ? sized(-2, correctionText(degrees.toFixed(3), "°")) : ""
    }

    function windTypeName(type) {
        switch (Number(type)) {
        case WindQmlModel.WIND_TRUE: return qsTr("True")
        case WindQmlModel.WIND_MAGNETIC: return qsTr("True mag.")
        case WindQmlModel.WIND_RELATIVE: return qsTr("Appar.")
        case WindQmlModel.WIND_THEORETICAL: return qsTr("Calc.")
        default: return ""
        }
    }

    visible: false

    Connections {
        target: OwnShip

        function onCogChanged(cog) { root.cog = cog }
        function onSogChanged(sog) { root.sog = sog }
        function onRotChanged(rot) { root.rateOfTurn = rot }
        function onRmsChanged(rms) { root.rms = rms }
        function onHdgChanged(heading) {
            root.heading = heading
            root.headingCorrection = OwnShip.deltaHeading()
        }
        function onStwChanged(stw) {
            root.stw = stw
            root.stwCorrection = OwnShip.deltaStw()
        }
        function onPositionChanged(latitude, longitude) {
            root.latitude = latitude
            root.longitude = longitude
            root.latitudeCorrection = OwnShip.deltaLat()
            root.longitudeCorrection = OwnShip.deltaLon()
        }
    }

    Connections {
        target: NavigationWidgetModel

        function onAreaNameChanged(name) { root.areaName = name }
        function onDistanceMarkChanged(text) { root.distanceMark = text }
        function onOdometerDistanceChanged(tripDistance, totalDistance) {
            root.tripDistance = tripDistance
            root.totalDistance = totalDistance
        }
    }

    Connections {
        target: windModel

        function onWindInfoChanged() { root.windInfo = windModel.windInfo() }
    }
}
