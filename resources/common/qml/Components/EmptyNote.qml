import QtQuick 2.15

// Stands in the middle of a list that has nothing to show.
BarLabelVimera {
    anchors.centerIn: parent
    opacity: 0.7
}
