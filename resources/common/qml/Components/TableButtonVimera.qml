import QtQuick 2.15

// An icon button in a table cell.
Item {
    id: control

    property alias color: icon.color
    property alias source: icon.source
    property bool selected: typeof styleData !== "undefined" && styleData.selected === true
    property int size: 24 * sf
    readonly property alias hovered: icon.hovered

    signal clicked()

    implicitWidth: size
    implicitHeight: size

    ImageButton {
        id: icon
        anchors.centerIn: parent
        width: control.size
        height: control.size
        imageMargins: control.size / 8
        color: {
            const table = styles.tableWidget;
            if (!enabled)
                return "#1A2626";
            if (control.selected)
                return hovered ? table.colorImageHoveredHighlighted : table.colorImageHighlighted;
            return hovered ? table.colorImageHovered : table.colorImage;
        }
        onClicked: control.clicked()
    }
}
