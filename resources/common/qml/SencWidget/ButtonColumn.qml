import QtQuick 2.15
import QtQuick.Controls 1.4

// A narrow column for an icon button.
TableViewColumn {
    width: 40 * sf
    resizable: false
    movable: false
}
