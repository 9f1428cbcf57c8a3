import QtQuick 2.15

// The blink phase and the time from which ages are counted.
QtObject {
    id: root

    property bool running: false
    property bool lit: true
    property double nowMs: Date.now()

    readonly property Timer blinkTimer: Timer {
        interval: 500
        repeat: true
        running: root.running
        onTriggered: {
            root.lit = !root.lit
            // On the same tick, so that ages cost no frame of their own.
            root.nowMs = Date.now()
        }
    }

    onRunningChanged: nowMs = Date.now()
}
