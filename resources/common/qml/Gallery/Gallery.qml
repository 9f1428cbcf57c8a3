import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Components"

// Every control of the library on one page, for looking at them in each palette.
Rectangle {
    implicitWidth: 1024
    implicitHeight: 768
    color: styles.bottomWidget.colorBackground

    Flickable {
        anchors.fill: parent
        contentHeight: sections.height + 2 * sections.y
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ThemedScrollBar {}

        Column {
            id: sections
            x: 16 * sf
            y: 12 * sf
            width: parent.width - 2 * x
            spacing: 12 * sf

            GalleryControls { width: parent.width }
            GalleryTables {}
            GalleryPickers {}
            GalleryDialogs {}
        }
    }
}
