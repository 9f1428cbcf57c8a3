import QtQuick 2.15

// A time that is stored in seconds.
FormNumber {
    factor: 1 / 60
    unit: qsTr("min")
    to: 60
}
