import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/js/Methods.js" as Methods

// Converts between the units that models hold (nautical miles, metres, knots) and those the operator has chosen.
// "Read" converts for display, "Write" converts an entered value back.
Item {
    id: root

    property bool unitDistance: isFirstUnit(EcsSettings.UNITS_DISTANCE) // nautical miles, else kilometres
    property bool unitSmallDistance: isFirstUnit(EcsSettings.UNITS_SMALL_DISTANCE) // cables, else metres
    property bool unitVerticalMeasure: isFirstUnit(EcsSettings.UNITS_VERTICAL_MEASUREMENTS) // metres, else feet
    property bool unitDepth: isFirstUnit(EcsSettings.UNITS_DEPTH) // metres, else feet
    property bool unitSpeedVessel: isFirstUnit(EcsSettings.UNITS_VESSEL_SPEED) // km/h, else knots
    property int unitWindSpeed: Number(Settings.ECS.getSetting(EcsSettings.UNITS_WIND_SPEED)) // knots, m/s, km/h

    visible: false

    function isFirstUnit(setting) {
        return Number(Settings.ECS.getSetting(setting)) === 0
    }

    function checkDistanceRead(miles) { return unitDistance ? miles : Methods.convertNMToKm(miles) }
    function checkDistanceWrite(value) { return unitDistance ? value : Methods.convertKmToNM(value) }

    function checkSmallDistanceRead(miles) {
        return unitSmallDistance ? Methods.convertMilesToKab(miles) : Methods.convertMilesToMeters(miles)
    }
    function checkSmallDistanceWrite(value) {
        return unitSmallDistance ? Methods.convertKabToMiles(value) : Methods.convertMetersToMiles(value)
    }
    function checkMetersDistanceRead(metres) { return unitSmallDistance ? Methods.convertMetersToKab(metres) : metres }

    function checkDepthRead(metres) { return unitDepth ? metres : Methods.convertMeterToFoot(metres) }
    function checkDepthWrite(value) { return unitDepth ? value : Methods.convertFootToMeter(value) }

    function checkVerticalMeasureRead(metres) { return unitVerticalMeasure ? metres : Methods.convertMeterToFoot(metres) }
    function checkVerticalMeasureWrite(value) { return unitVerticalMeasure ? value : Methods.convertFootToMeter(value) }

    function checkVesselSpeedRead(knots) { return unitSpeedVessel ? Methods.convertKnToKmH(knots) : knots }
    function checkVesselSpeedWrite(value) { return unitSpeedVessel ? Methods.convertKmHToKn(value) : value }

    function checkWindSpeedRead(knots) {
        switch (unitWindSpeed) {
        case 1: return Methods.convertKnToMetersSec(knots)
        case 2: return Methods.convertKnToKmH(knots)
        default: return knots
        }
    }
    function checkWindSpeedWrite(value) {
        switch (unitWindSpeed) {
        case 1: return Methods.convertMetersSecToKn(value)
        case 2: return Methods.convertKmHToKn(value)
        default: return value
        }
    }

    function unitDistanceLabel() { return unitDistance ? qsTr("NM") : qsTr("km") }
    function unitSmallDistanceLabel() { return unitSmallDistance ? qsTr("cbl") : qsTr("m") }
    function unitDepthLabel() { return unitDepth ? qsTr("m") : qsTr("ft") }
    function unitVerticalMeasureLabel() { return unitVerticalMeasure ? qsTr("m") : qsTr("ft") }
    function unitVesselSpeedLabel() { return unitSpeedVessel ? qsTr("km/h") : qsTr("kn") }
    function unitWindSpeedLabel() {
        switch (unitWindSpeed) {
        case 1: return qsTr("m/sec")
        case 2: return qsTr("km/h")
        default: return qsTr("kn")
        }
    }
    function unitVesselCourse() { return "°" }
    function unitVesselRotation() { return qsTr("°/min") }

    function isCourseValid(course) { return course >= 0 && course <= 360 }

    function toCourseFormat(course) {
        if (typeof course !== "number" || !isFinite(course))
            return qsTr("N/D")
        return course.toFixed(1).padStart(5, "0") + "°"
    }

    function latToString(lat) { return angleToString(lat, 2) + (lat < 0 ? "'S" : "'N") }
    function lonToString(lon) { return angleToString(lon, 3) + (lon < 0 ? "'W" : "'E") }

    // Rounds before it splits, so that the minutes never read 60.000.
    function angleToString(angle, degreeDigits) {
        const thousandths = Math.round(Math.abs(angle) * 60000)
        const degrees = String(Math.floor(thousandths / 60000)).padStart(degreeDigits, "0")
        const minutes = (thousandths % 60000 / 1000).toFixed(3).padStart(6, "0")
        return degrees + "°" + minutes
    }

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            const unit = Number(value)
            switch (setting) {
            case EcsSettings.UNITS_DISTANCE: root.unitDistance = unit === 0; break
            case EcsSettings.UNITS_SMALL_DISTANCE: root.unitSmallDistance = unit === 0; break
            case EcsSettings.UNITS_VERTICAL_MEASUREMENTS: root.unitVerticalMeasure = unit === 0; break
            case EcsSettings.UNITS_DEPTH: root.unitDepth = unit === 0; break
            case EcsSettings.UNITS_VESSEL_SPEED: root.unitSpeedVessel = unit === 0; break
            case EcsSettings.UNITS_WIND_SPEED: root.unitWindSpeed = unit; break
            }
        }
    }
}
