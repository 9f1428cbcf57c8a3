import QtGraphicalEffects 1.15
import QtQuick 2.15

// A blurred still picture of `content`, renewed every `renewMs`, that takes the input meant for it.
Item {
    id: blur

    property Item content
    property int renewMs: 2000

    ShaderEffectSource {
        id: still
        anchors.fill: parent
        sourceItem: blur.content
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
        interval: blur.renewMs
        repeat: true
        running: true
        onTriggered: still.scheduleUpdate()
    }

    InputShield {}
}
