import QtQuick 2.15

// A distance that is stored in nautical miles.
FormNumber {
    factor: helpMethods.checkDistanceRead(1)
    unit: helpMethods.unitDistanceLabel()
    from: 0.1
    to: 99
    decimals: 1
    step: 0.1
}
