import QtQuick 2.15

// Nautical miles, edited in the operator's unit.
RadarNumber {
    property real maximumNm: 10

    factor: helpMethods.checkDistanceRead(1)
    from: 0.1 * factor
    to: maximumNm * factor
    decimals: helpMethods.unitDistance ? 2 : 1
    step: 1
    coarseStep: helpMethods.unitDistance ? 0.01 : 0.1
    unit: helpMethods.unitDistanceLabel()
}
