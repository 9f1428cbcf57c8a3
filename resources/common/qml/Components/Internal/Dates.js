.pragma library

// Local dates as "dd.MM.yyyy", times as "HH:mm" and instants as whole seconds. Months count from 0.

var firstYear = 1990;

function monthNames() {
    return [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"), qsTr("July"),
            qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"), qsTr("December")];
}

function dayName(dayOfWeek) {
    return [qsTr("Sun"), qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat")][dayOfWeek % 7];
}

function twoDigits(number) {
    return String(number).padStart(2, "0");
}

function dateText(date) {
    return [twoDigits(date.getDate()), twoDigits(date.getMonth() + 1), date.getFullYear()].join(".");
}

function timeText(...fields) {
    return fields.map(twoDigits).join(":");
}

// Returns { day, month, year }, or null for a text of another shape.
function parseDate(text) {
    const match = /^(\d{1,2})\.(\d{1,2})\.(\d{4})$/.exec(text);
    return match ? { day: Number(match[1]), month: match[2] - 1, year: Number(match[3]) } : null;
}

// Returns [hours, minutes], or nothing for an empty text.
function parseTime(text) {
    return text ? text.split(":").map(Number) : [];
}

function seconds(date) {
    return Math.floor(date.getTime() / 1000);
}

function instant(date, time) {
    const day = parseDate(date);
    return day ? seconds(new Date(day.year, day.month, day.day, ...parseTime(time))) : 0;
}

// A number that orders dates by their day alone.
function dayKey(date) {
    return date.getFullYear() * 10000 + date.getMonth() * 100 + date.getDate();
}
