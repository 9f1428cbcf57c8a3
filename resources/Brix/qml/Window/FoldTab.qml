import QtQuick 2.15
import "qrc:/common/qml/Components"

HideTabRect {
    width: 40 * sf
    height: 20 * sf
    opacity: 0.5
}
