import QtQuick 2.15

// How a push button gives way under the finger.
NumberAnimation {
    duration: 100
    easing.type: Easing.InOutQuad
}
