import QtQuick 2.15
import Tooltips 1.0
import "../Components"

LogbookPage {
    id: page

    // The small edition leaves out the edition number.
    property bool compact: false

    title: qsTr("ENC log")
    logbook: LogbookENCModel

    LogbookTable {
        objectName: "LogbookENCsTable"
        anchors.fill: parent
        model: page.logbook

        LogbookTableColumn { role: "timeRole"; title: qsTr("UTC"); span: 85; tooltipId: TooltipController.UTC }
        LogbookTableColumn { role: "timeZoneRole"; title: "λ"; span: 65; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "latRole"; title: qsTr("LAT"); span: 115 }
        LogbookTableColumn { role: "lonRole"; title: qsTr("LON"); span: 125 }
        LogbookTableColumn { role: "nameRole"; title: qsTr("NAME"); span: 110 }
        LogbookTableColumn { role: "mapReleaseDateRole"; title: qsTr("ISSUE DATE"); span: 125 }
        LogbookTableColumn { role: "numberEditionRole"; title: qsTr("Edition No"); span: 110; visible: !page.compact }
        LogbookTableColumn {
            role: "numberReleaseRole"; title: page.compact ? qsTr("ISSUE NUMBER") : qsTr("Update No")
            span: page.compact ? 150 : 110
        }
        LogbookTableColumn { role: "dateReleaseRole"; title: qsTr("Update date"); span: 125 }
    }
}
