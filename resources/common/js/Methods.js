.pragma library

// Unit conversions and coordinate texts. Arguments may be numbers or texts that begin with one.

function convertMeterToFoot(meters) { return parseFloat(meters) * 3.2808; }
function convertFootToMeter(feet) { return parseFloat(feet) * 0.3048; }
function convertKnToKmH(knots) { return parseFloat(knots) * 1.852; }
function convertKmHToKn(kmh) { return parseFloat(kmh) / 1.852; }
function convertKnToMetersSec(knots) { return parseFloat(knots) * 0.514; }
function convertMetersSecToKn(metersPerSec) { return parseFloat(metersPerSec) * 1.9438; }
function convertNMToKm(miles) { return parseFloat(miles) * 1.852; }
function convertKmToNM(km) { return parseFloat(km) / 1.852; }
function convertKabToMeters(cables) { return parseFloat(cables) / 0.00539956803; }
function convertMetersToKab(meters) { return parseFloat(meters) * 0.00539956803; }
function convertMilesToMeters(miles) { return parseFloat(miles) * 1852; }
function convertMetersToMiles(meters) { return parseFloat(meters) * 0.00054; }
function convertMilesToKab(miles) { return parseFloat(miles) * 10; }
function convertKabToMiles(cables) { return parseFloat(cables) / 10; }

// The hemisphere letters are not translated, because the editors compare them.
function latString(value) {
    const latitude = parseFloat(value);
    return _degreesAndMinutes(latitude, 2) + (latitude >= 0 ? "'N" : "'S");
}

function lonString(value) {
    const longitude = parseFloat(value);
    return _degreesAndMinutes(longitude, 3) + (longitude >= 0 ? "'E" : "'W");
}

function toCourseFormat(value) {
    const text = parseFloat(value).toFixed(1);
    const whole = parseInt(text, 10);
    return (whole < 10 ? "00" : whole < 100 ? "0" : "") + text + "°";
}

// The angle is rounded as a whole before it is split, so that 60 minutes carry into the degrees.
function _degreesAndMinutes(angle, degreeDigits) {
    const unitsPerDegree = 100000;
    const units = Math.round(Math.abs(angle) * unitsPerDegree);
    const degrees = Math.floor(units / unitsPerDegree);
    const minutes = (units % unitsPerDegree) / unitsPerDegree * 60;
    return String(degrees).padStart(degreeDigits, "0") + "°" + minutes.toFixed(3).padStart(6, "0");
}
