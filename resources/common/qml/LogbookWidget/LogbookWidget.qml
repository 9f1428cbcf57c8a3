import QtQuick 2.15
import "Components"

// The logbook with all its tables.
LogbookPanel {
    pagesFolder: "qrc:/common/qml/LogbookWidget/Pages/"
    pages: [
        { text: qsTr("Track"), page: "StandartPosition" },
        { text: qsTr("ENC"), page: "ENC" },
        { text: qsTr("Alerts"), page: "Alerts" },
        { text: qsTr("Settings"), page: "SettingsView" },
        { text: qsTr("Events"), page: "Event" },
        { text: qsTr("Manual observations"), page: "ObservationsTable" },
        { text: qsTr("Sentences"), page: "Sentences" }
    ]
}
