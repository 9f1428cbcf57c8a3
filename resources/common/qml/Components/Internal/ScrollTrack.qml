import QtQuick 2.15

// The groove, corner and end buttons of a table's scroll bar.
Rectangle {
    implicitWidth: Math.round(12 * sf)
    implicitHeight: Math.round(12 * sf)
    color: styles.bottomWidget.colorScrollBarBackground
}
