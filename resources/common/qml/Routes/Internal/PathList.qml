import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/js/Media.js" as Media

// A list of paths on the removable media, of which a click selects one.
ListView {
    id: list

    property int selected: -1
    // The media that the paths lie on, as they were when the paths came.
    readonly property var _media: _mediaOf(model)
    property alias emptyText: note.text

    anchors.fill: parent
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}
    onCountChanged: if (selected >= count) selected = -1

    function _mediaOf(paths) {
        return LogbookModel.getExportMedia();
    }

    EmptyNote { id: note; parent: list; visible: list.count === 0 }

    delegate: Rectangle {
        readonly property bool isSelected: index === list.selected

        objectName: "path" + index
        width: list.width
        height: Math.round(24 * sf)
        color: isSelected ? styles.tableWidget.colorRowBackgroundHighlighted
             : index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond : styles.tableWidget.colorRowBackgroundFirst

        LabelVimera {
            anchors { fill: parent; leftMargin: 10 * sf; rightMargin: 10 * sf }
            text: CommonModel.shownName(Media.shownPath(modelData, list._media))
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: parent.isSelected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
        }

        MouseArea { anchors.fill: parent; onClicked: list.selected = index }
    }
}
