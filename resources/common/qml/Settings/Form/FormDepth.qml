import QtQuick 2.15

// A depth that is stored in metres.
FormNumber {
    factor: helpMethods.checkDepthRead(1)
    unit: helpMethods.unitDepthLabel()
    to: 99
    decimals: 1
    step: 0.1
}
