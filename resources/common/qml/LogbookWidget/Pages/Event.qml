import QtQuick 2.15
import "../Components"

MarksPage {
    logbook: LogbookEventsModel
    tableName: "LogbookEventsTable"
}
