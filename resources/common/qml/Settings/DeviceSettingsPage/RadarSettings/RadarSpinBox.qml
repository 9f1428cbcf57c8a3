import QtQuick 2.15
import "qrc:/common/qml/Radar/Controls"

// A register of the RPU whose value v stands for the factor (v + 1) / 64.
RadarNumber {
    factor: 1 / 64
    offset: 1
    isWhole: true
    from: factor
    to: 256 * factor
    decimals: 3
    step: factor
}
