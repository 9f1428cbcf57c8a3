import QtQuick 2.15
import "qrc:/common/qml/Components"

// Shows `stored` without reporting it as an edit.
QuantityBox {
    property int stored: 0

    decimals: 0
    controlStep: step

    onStoredChanged: show(stored)
    Component.onCompleted: show(stored)
}
