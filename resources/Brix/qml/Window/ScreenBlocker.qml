import QtGraphicalEffects 1.15
import QtQuick 2.15

// Blurs `content` and keeps the operator from it while `active`. The blur works on a still picture of the content,
// renewed every `renewMs`: blurring the whole window anew whenever the chart or an instrument changes would take
// the GUI thread most of its time with software OpenGL.
Loader {
    id: blocker

    property Item content
    property int renewMs: 2000

    sourceComponent: Item {
        ShaderEffectSource {
            id: still
            anchors.fill: parent
            sourceItem: blocker.content
            live: false
            hideSource: true
            visible: false
        }

        FastBlur {
            anchors.fill: parent
            source: still
            radius: 32
            cached: true
        }

        Timer {
            interval: blocker.renewMs
            repeat: true
            running: true
            onTriggered: still.scheduleUpdate()
        }

        InputShield {}
    }
}
