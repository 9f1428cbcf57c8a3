import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// A scrolling list that starts without a current row.
ListView {
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}
}
