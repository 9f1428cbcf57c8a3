import QtQuick 2.15
import "qrc:/common/qml/Components"

ButtonVimera {
    implicitWidth: Math.max(100 * sf, implicitContentWidth + 24 * sf)
    implicitHeight: 30 * sf
}
