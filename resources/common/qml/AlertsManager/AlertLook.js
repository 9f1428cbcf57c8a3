.pragma library

// Icons and texts that the alert table and the overlays share.

var CAUTION = 0
var WARNING = 1
var ALARM = 2
var EMERGENCY = 3
var STATE_NORMAL = 0
var STATE_SILENCED = 4
var STATE_UNACKNOWLEDGED = 5

var STATE_PARTS = ["", "transf_", "ackn_", "rectif_", "sil_", "unackn_"]

// Without an audio device nothing sounds: an alert that would is shown silenced.
function iconName(priority, state, lit, isSoundless) {
    if (isSoundless && state === STATE_UNACKNOWLEDGED)
        state = STATE_SILENCED
    const phase = lit ? "on.png" : "off.png"
    if (priority === CAUTION)
        return state === STATE_NORMAL ? "caution_normal.png" : "caution.png"
    if (priority === EMERGENCY)
        return "emergency_" + phase
    return (priority === WARNING ? "warning_" : "alarm_")
            + (state === STATE_NORMAL ? "normal.png" : STATE_PARTS[state] + phase)
}

function iconUrl(palette, name) {
    return "qrc:/common/images/AlertsList/" + (["day/", "dusk/", "night/"][palette] || "day/") + name
}

// 65 seconds read " + 01:05".
function ageText(ageMs) {
    const seconds = Math.floor(ageMs / 1000)
    if (seconds < 0)
        return " + " + seconds
    const parts = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60]
    const shown = parts.slice(seconds >= 3600 ? 0 : seconds >= 60 ? 1 : 2)
    return " + " + shown.map(part => String(part).padStart(2, "0")).join(":")
}
