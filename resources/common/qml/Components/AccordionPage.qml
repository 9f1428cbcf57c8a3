import QtQuick 2.15

// A titled section that unfolds on a click on its header.
Item {
    id: page

    property alias title: titleLabel.text
    property alias delegate: content.children
    property bool isColapsed: true
    property int pageMargins: 0

    property real _unfolded: isColapsed ? 0 : 1

    width: parent ? parent.width : 0
    height: header.height + _unfolded * content.height
    clip: true

    Behavior on _unfolded { NumberAnimation { duration: 200 } }

    Rectangle {
        id: header
        width: parent.width
        height: 20 * sf
        color: styles.tableWidget.colorSectionBackground

        ImageColored {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            width: 15 * sf
            height: 15 * sf
            source: "qrc:/common/images/Components/" + styles.paletteString + "/Open_tree.png"
            color: styles.bottomWidget.colorControlTextHighlited
            rotation: -90 * (1 - page._unfolded)
        }

        LabelVimera {
            id: titleLabel
            anchors.left: arrow.right
            anchors.leftMargin: 10
            font.pixelSize: 16 * sf
            color: styles.bottomWidget.colorControlTextHighlited
        }

        MouseArea {
            anchors.fill: parent
            onClicked: page.isColapsed = !page.isColapsed
        }
    }

    Item {
        id: content
        x: page.pageMargins
        y: header.height + page.pageMargins
        width: page.width - 2 * page.pageMargins
        height: childrenRect.height + 2 * page.pageMargins
        visible: page._unfolded > 0
    }
}
