import QtQuick 2.15
import Tooltips 1.0
import "qrc:/common/qml/AlertsManager"
import "../Components"

LogbookPage {
    id: page

    // The small edition has its own headings.
    property bool compact: false

    title: qsTr("Alerts log")
    logbook: LogbookAlertsModel
    canShowObjects: true

    LogbookTable {
        objectName: "LogbookAlertsTable"
        anchors.fill: parent
        model: page.logbook

        LogbookTableColumn { role: "utcRole"; title: qsTr("UTC"); span: 85; tooltipId: TooltipController.UTC }
        LogbookTableColumn { role: "timeZoneRole"; title: "λ"; span: 65; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "latRole"; title: qsTr("LAT"); span: 115 }
        LogbookTableColumn { role: "lonRole"; title: qsTr("LON"); span: 125 }
        LogbookTableColumn { role: "typeRole"; title: qsTr("TYPE"); span: 65; delegate: AlertIconDelegate {} }
        LogbookTableColumn {
            role: "categoryRole"; title: page.compact ? qsTr("CATEGORY") : qsTr("CAT."); span: page.compact ? 115 : 60
            horizontalAlignment: page.compact ? Text.AlignRight : Text.AlignLeft
            tooltipId: TooltipController.CATEGORY
        }
        LogbookTableColumn { role: "idRole"; title: qsTr("ID"); span: 60; tooltipId: TooltipController.ID }
        LogbookTableColumn { role: "descrRole"; title: page.compact ? qsTr("DESCRIPTION") : qsTr("ALERT"); span: 340 }
        CenterColumn { active: page.objectsShown; onCenterRequested: page.logbook.centerByAlarm(row) }
    }
}
