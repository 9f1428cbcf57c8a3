import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "Distances.js" as Distances

// One point in the list: its name and position, where it lies from the ship, and its three buttons.
Rectangle {
    id: row

    property bool selected: false

    signal clicked(int modifiers)
    signal editingStarted()
    signal visibilityToggled(bool shown)
    signal centerRequested()
    signal routeRequested()

    component Caption: LabelVimera {
        property bool onSelection: false

        height: 24 * sf
        font.pixelSize: 14 * sf
        color: onSelection ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText
    }

    objectName: "poiRow" + index
    height: Math.round(68 * sf)
    color: selected ? styles.tableWidget.colorRowBackgroundHighlighted
         : index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond : styles.tableWidget.colorRowBackgroundFirst

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked(mouse.modifiers)
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 12 * sf; rightMargin: 20 * sf }
        spacing: 16 * sf

        Caption {
            objectName: "poiIndex"
            Layout.preferredWidth: 28 * sf
            onSelection: row.selected
            text: model.indexRole
            font.pixelSize: 16 * sf
        }

        PoiEditTextDelegate {
            objectName: "poiName"
            Layout.fillWidth: true
            Layout.maximumWidth: 420 * sf
            name: model.nameRole || ""
            placeholderText: qsTr("Enter a name")
            onActiveFocusChanged: if (activeFocus) row.editingStarted()
            onEdited: POIModel.setMarkName(index, name)
        }

        Grid {
            columns: 2
            spacing: 6 * sf

            Caption { onSelection: row.selected; text: qsTr("LAT") }
            PoiLatEdit {
                objectName: "poiLat"
                value: model.latRole || ""
                onEditingChanged: if (editing) row.editingStarted()
                onEdited: POIModel.setMarkLat(index, text)
            }
            Caption { onSelection: row.selected; text: qsTr("LON") }
            PoiLonEdit {
                objectName: "poiLon"
                value: model.lonRole || ""
                onEditingChanged: if (editing) row.editingStarted()
                onEdited: POIModel.setMarkLon(index, text)
            }
        }

        Grid {
            Layout.preferredWidth: 130 * sf
            columns: 2
            spacing: 6 * sf

            Caption { onSelection: row.selected; text: qsTr("Dir.") }
            Caption { objectName: "poiBearing"; onSelection: row.selected; text: model.cogRole || "" }
            Caption { onSelection: row.selected; text: qsTr("Dist.") }
            Caption {
                objectName: "poiDistance"
                onSelection: row.selected
                text: Distances.text(model.distanceRole || 0, helpMethods)
            }
        }

        Item { Layout.fillWidth: true }

        TableButtonVimera {
            objectName: "poiEye"
            size: 30 * sf
            selected: row.selected
            source: model.visibleRole ? "qrc:/common/icons/Common/Visible_full.svg" : "qrc:/common/icons/Common/Visible_off.svg"
            onClicked: row.visibilityToggled(!model.visibleRole)
        }

        TableButtonVimera {
            objectName: "poiCenter"
            size: 30 * sf
            selected: row.selected
            source: "qrc:/icons/geo-alt.svg"
            onClicked: row.centerRequested()
        }

        TableButtonVimera {
            objectName: "poiGoTo"
            size: 30 * sf
            selected: row.selected
            source: "qrc:/icons/cursor.svg"
            onClicked: row.routeRequested()
        }
    }
}
