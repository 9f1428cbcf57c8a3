// A target's figures as texts, in the operator's units.

function isNumber(value) {
    return typeof value === "number" && isFinite(value);
}

function missing() {
    return qsTr("N/D");
}

function text(value) {
    return value === undefined || value === null || value === "" ? missing() : String(value);
}

function choice(flag, whenTrue, whenFalse) {
    return flag === undefined ? missing() : flag ? whenTrue : whenFalse;
}

function course(degrees) {
    return helpMethods.toCourseFormat(degrees);
}

function distance(miles, decimals, gap = " ") {
    return isNumber(miles) ? helpMethods.checkDistanceRead(miles).toFixed(decimals) + gap + helpMethods.unitDistanceLabel()
                           : missing();
}

function speed(knots, decimals = 1) {
    return isNumber(knots) ? helpMethods.checkVesselSpeedRead(knots).toFixed(decimals) + " " + helpMethods.unitVesselSpeedLabel()
                           : missing();
}

function rateOfTurn(degreesPerMinute) {
    return isNumber(degreesPerMinute) ? degreesPerMinute.toFixed(1) + helpMethods.unitVesselRotation() : missing();
}

function metres(value) {
    return isNumber(value) ? value.toFixed(1) + " " + qsTr("m") : missing();
}

function latitude(degrees) {
    return isNumber(degrees) ? helpMethods.latToString(degrees) : missing();
}

function longitude(degrees) {
    return isNumber(degrees) ? helpMethods.lonToString(degrees) : missing();
}
