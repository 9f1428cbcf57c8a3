import QtQuick 2.15
import "qrc:/common/qml/LogbookWidget/Components"

// This edition's logbook: the track and the export.
LogbookPanel {
    compact: true
    pagesFolder: "qrc:/Brix/qml/LogbookWidget/Pages/"
    pages: [
        { text: qsTr("Track"), page: "StandartPosition" },
        { text: qsTr("ENC"), page: "ENC" },
        { text: qsTr("Alerts"), page: "Alerts" },
        { text: qsTr("Settings"), page: "SettingsView" },
        { text: qsTr("Events"), page: "Event" }
    ]
}
