import QtQuick 2.15

// How every panel folds and unfolds.
NumberAnimation {
    duration: 90
    easing.type: Easing.OutExpo
}
