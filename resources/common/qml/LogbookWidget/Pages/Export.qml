import QtQuick 2.15
import "../Components"

ExportPage {
    title: qsTr("Export")
    tables: [
        ["track", qsTr("Track")], ["enc", qsTr("ENC")], ["alerts", qsTr("Alerts")], ["events", qsTr("Event")],
        ["settings", qsTr("Settings")], ["observations", qsTr("Manual observations")], ["sentences", qsTr("Sentences")]
    ]
    onExportRequested: LogbookModel.processExport(medium, names, asDatabase, asText, false)
}
