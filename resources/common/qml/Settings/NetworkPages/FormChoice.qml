import QtQuick 2.15
import "qrc:/common/qml/Components"

ComboBoxVimera {
    width: 240 * sf
}
