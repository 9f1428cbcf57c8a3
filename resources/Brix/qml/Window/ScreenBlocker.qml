import QtGraphicalEffects 1.15
import QtQuick 2.15

// Blurs `content` and keeps the operator from it while `active`.
Loader {
    id: blocker

    property Item content

    sourceComponent: FastBlur {
        source: blocker.content
        radius: 32
        cached: true

        InputShield {}
    }
}
