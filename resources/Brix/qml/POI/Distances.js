.pragma library

// A distance in the operator's large unit, or up to a kilometre in the small one. `units` is the window's helpMethods.
function text(miles, units) {
    if (miles === -1)
        return qsTr("N/D");
    const metres = miles * 1852;
    if (metres > 1000)
        return (units.unitDistance ? miles : metres / 1000).toFixed(2) + " " + units.unitDistanceLabel();
    return (units.unitSmallDistance ? (metres * 0.0054).toFixed(2) : metres.toFixed(1)) + " " + units.unitSmallDistanceLabel();
}
