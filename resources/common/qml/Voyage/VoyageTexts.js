.pragma library

// A number with its unit, or "N/D" for one that is missing.
function quantity(value, decimals, unit) {
    return isFinite(value) ? value.toFixed(decimals) + (unit === "°" ? "" : " ") + unit : qsTr("N/D");
}

function stay(seconds, minuteUnit) {
    if (seconds < 0)
        return qsTr("N/D");
    const minutes = Math.floor(seconds / 60);
    const part = (count, unit) => String(count).padStart(2, "0") + unit;
    return [part(Math.floor(minutes / 1440), qsTr("d")), part(Math.floor(minutes / 60) % 24, qsTr("h")),
            part(minutes % 60, minuteUnit)].join(" ");
}

// Into -180 to 180 degrees.
function turn(degrees) {
    return ((degrees + 180) % 360 + 360) % 360 - 180;
}
