// SKELETON
import QtQuick 2.15
import QRVWindow 1.0
import SDKQMLGL 1.0

QRVWindow {
    id: sdkView
    objectName: "sdkView"
    color: "black"
    readonly property double sf: Gui.scaleFactor
}
