.pragma library

// Coordinate texts in the three formats of the edits: 0 degrees and minutes, 1 degrees, 2 with seconds.

var latitude = { limit: 90, digits: 2, positive: "N", negative: "S", degreePattern: "[0-8]\\d" };
var longitude = { limit: 180, digits: 3, positive: "E", negative: "W", degreePattern: "(0\\d\\d|1[0-7]\\d)" };

// `unitsPerDegree` counts the last digit that the format shows.
var formats = [
    { sign: "'", mask: "°00.000", pattern: "°[0-5]\\d\\.\\d{3}", unitsPerDegree: 60000 },
    { sign: "°", mask: ".00000", pattern: "\\.\\d{5}", unitsPerDegree: 100000 },
    { sign: "''", mask: "°00'00.00", pattern: "°[0-5]\\d'[0-5]\\d\\.\\d{2}", unitsPerDegree: 360000 }
];

function mask(axis, format) {
    return "0".repeat(axis.digits) + formats[format].mask + ";0";
}

function pattern(axis, format) {
    return new RegExp(axis.degreePattern + formats[format].pattern);
}

// The text without its sign and hemisphere letter.
function digitsOf(text, format) {
    return text.slice(0, -(formats[format].sign.length + 1));
}

function parse(axis, format, text) {
    const [degrees, minutes, seconds] = digitsOf(text, format).split(/[°']/).map(Number);
    const angle = Math.min(degrees + (minutes || 0) / 60 + (seconds || 0) / 3600, axis.limit);
    return text.endsWith(axis.negative) ? -angle : angle;
}

function write(axis, format, value) {
    const perDegree = formats[format].unitsPerDegree;
    const units = Math.min(_countUnits(axis, format, Math.abs(value)), axis.limit * perDegree - 1);
    const degrees = _pad(Math.floor(units / perDegree), axis.digits);
    const rest = units % perDegree;
    let digits;
    if (format === 0)
        digits = degrees + "°" + _pad((rest / 1000).toFixed(3), 2);
    else if (format === 1)
        digits = _pad(units / perDegree, axis.digits);
    else
        digits = degrees + "°" + _pad(Math.floor(rest / 6000), 2) + "'" + _pad(rest % 6000 / 100, 2);
    return digits + formats[format].sign + (value >= 0 ? axis.positive : axis.negative);
}

// Rounding the whole angle to its last digit, before it is split, is what carries 60 minutes into a degree.
function _countUnits(axis, format, angle) {
    const degrees = axis === longitude ? Number(angle.toFixed(5)) : angle;
    if (format !== 2)
        return Math.round(degrees * formats[format].unitsPerDegree);
    // Seconds are cut off; the slack keeps 6.00 from becoming 5.99 through binary fractions.
    const slack = 1e-6;
    return Math.floor(degrees * formats[format].unitsPerDegree + slack);
}

function _pad(number, wholeDigits) {
    const text = String(number);
    return "0".repeat(Math.max(0, wholeDigits - text.split(".")[0].length)) + text;
}
