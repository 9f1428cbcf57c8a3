import QtQuick 2.15
import "qrc:/common/qml/Components"

// A text field that reports the end of its edit whether or not its validator is content.
TextEditVimera {
    signal finished()

    width: 240 * sf

    onActiveFocusChanged: {
        if (!activeFocus)
            finished();
    }
    onAccepted: finished()
}
