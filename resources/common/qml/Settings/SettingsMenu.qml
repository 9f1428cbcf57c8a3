import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// The entries of the current menu as cards. The card of a further menu lists its pages, to save a click.
Flickable {
    id: menu

    readonly property real gap: 16 * sf

    component Entry: AbstractButton {
        id: entry

        property QtObject node
        property bool isHeading: false

        objectName: "settingsNode" + node.nodeId
        width: parent.width
        height: (isHeading ? 54 : 40) * sf
        hoverEnabled: true
        onClicked: SettingsModel.changeNode(node.nodeId)

        background: Rectangle {
            radius: 5 * sf
            color: entry.down || entry.hovered ? styles.bottomWidget.colorBlockSeparator
                                               : entry.isHeading ? styles.bottomWidget.colorBarBackground : "transparent"
        }

        ImageColored {
            x: 28 * sf - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: (entry.isHeading ? 28 : 19) * sf
            height: width
            source: entry.node.icon
            color: entry.isHeading ? styles.bottomWidget.colorControlTextHighlited : styles.bottomWidget.colorText
        }

        LabelVimera {
            anchors { fill: parent; leftMargin: 56 * sf; rightMargin: 8 * sf }
            text: entry.node.title
            elide: Text.ElideRight
            font { pixelSize: (entry.isHeading ? 18 : 15) * sf; bold: entry.isHeading }
        }
    }

    contentHeight: cards.height + 2 * gap
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ThemedScrollBar {}

    GridLayout {
        id: cards
        x: Math.round((menu.width - width) / 2)
        y: menu.gap
        width: Math.min(menu.width - 2 * menu.gap, 1400 * sf)
        columns: Math.max(1, Math.min(4, Math.floor(width / (260 * sf))))
        columnSpacing: menu.gap
        rowSpacing: menu.gap

        Repeater {
            model: SettingsModel.currentNode ? SettingsModel.currentNode.entries : []

            Rectangle {
                id: card

                readonly property QtObject node: modelData

                Layout.preferredWidth: (cards.width - (cards.columns - 1) * menu.gap) / cards.columns
                Layout.preferredHeight: content.height
                Layout.fillHeight: true
                radius: 5 * sf
                color: styles.bottomWidget.colorControlBackgroundHighlighted

                Column {
                    id: content
                    width: parent.width

                    Entry { node: card.node; isHeading: true }

                    Repeater {
                        model: card.node.entries

                        Entry { node: modelData }
                    }
                }
            }
        }
    }
}
