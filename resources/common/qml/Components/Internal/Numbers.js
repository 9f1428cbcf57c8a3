.pragma library

// True for the texts that a number field holds on the way to a number.
function isUnfinished(text) {
    return isNaN(parseFloat(text));
}

function round(value, decimals) {
    // Adding zero turns a rounded -0 into 0.
    return isUnfinished(value) ? 0 : Number(parseFloat(value).toFixed(decimals)) + 0;
}

function clamp(value, from, to) {
    return value > to ? to : value < from ? from : value;
}
