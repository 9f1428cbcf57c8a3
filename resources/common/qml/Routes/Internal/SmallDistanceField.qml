import QtQuick 2.15

// A short distance, shown in cables or metres. Typed metres are taken at 1852 to the mile, exactly as they are shown,
// so that a limit typed as wide as the minimum distance to hazards is not taken as wider.
NumberField {
    property real miles: 0

    signal milesEntered(real distance)

    value: helpMethods.checkSmallDistanceRead(miles)
    decimals: helpMethods.unitSmallDistance ? 2 : 0
    onCommitted: milesEntered(helpMethods.unitSmallDistance ? helpMethods.checkSmallDistanceWrite(number) : number / 1852)
}
