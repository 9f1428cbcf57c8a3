import QtQuick 2.15
import "qrc:/common/qml/Components"

// Shows a model's messages above a route page's bottom bar.
ShowInfoVimera {
    anchors { bottom: parent.bottom; bottomMargin: Math.round(28 * sf) }
}
