.pragma library

// 25000 reads "1 : 25 000".
function format(scale) {
    // A hair up, so that a rounding error never makes it 24 999.
    const digits = String(Math.trunc(scale + 0.001))
    const groups = []
    for (let end = digits.length; end > 0; end -= 3)
        groups.unshift(digits.slice(Math.max(0, end - 3), end))
    return "1 : " + groups.join(" ")
}
