import QtQuick 2.15

// A short distance, shown in cables or metres.
NumberField {
    property real miles: 0

    signal milesEntered(real distance)

    value: helpMethods.checkSmallDistanceRead(miles)
    decimals: helpMethods.unitSmallDistance ? 2 : 0
    onCommitted: milesEntered(helpMethods.checkSmallDistanceWrite(number))
}
