import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/LogbookWidget/Components"

ExportPage {
    id: page

    property bool erase: false

    component Option: Row {
        id: option

        property bool erases: false
        property alias text: label.text
        property alias note: noteLabel.text

        topPadding: 10 * sf
        spacing: 5

        RadioButtonVimera {
            objectName: option.erases ? "exportErase" : "exportRemain"
            checkable: false
            checked: option.erases === page.erase
            onClicked: page.erase = option.erases
        }

        Column {
            LabelVimera { id: label; font.pixelSize: 14 * sf }
            LabelVimera { id: noteLabel; width: 400 * sf; height: implicitHeight; wrapMode: Text.WordWrap; opacity: 0.7 }
        }
    }

    title: "Экспорт"
    tables: [["track", qsTr("Track")], ["events", qsTr("Points of interest")]]
    extras: [
        Option {
            text: qsTr("Export DB and remain data")
            note: qsTr("All data will remain on the device")
        },
        Option {
            erases: true
            text: qsTr("Export DB and erase data")
            note: qsTr("Data for the last 30 days will remain on the device, data older than 30 days will be deleted")
        }
    ]

    onExportRequested: {
        // The points go out with the events table's period, and nothing else in this edition sets that.
        LogbookEventsModel.refresh(0, Math.ceil(Date.now() / 1000), 0);
        LogbookModel.processExport(medium, names, asDatabase, asText, erase);
    }

    ShowInfoVimera {
        id: strip
        objectName: "exportInfo"
        anchors.bottom: parent.bottom
    }

    Connections {
        target: LogbookModel

        function onShowInfo(text) { strip.showInfo(text.replace(/\n/g, "<br>")); }
    }
}
