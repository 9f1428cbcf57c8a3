import QtQuick 2.15

// A page of the logbook panel. The panel reads what it offers from these properties, and works the table's model.
Item {
    property string title: ""
    // The table's model; null on the export page.
    property QtObject logbook: null
    property bool hasSettings: false
    property bool canShowObjects: false
    property bool hasInterval: true
    property bool tableIsSplitOnPages: false
    // Set by the panel while the column settings are open, and by a page that shows the details of a row.
    property bool showsSettings: false
    property bool showsDetails: false

    property bool updating: logbook ? logbook.isBusy() : false
    property bool objectsShown: logbook ? logbook.isObjectsVisible() : false

    signal aboutToRefresh()

    function refresh(from, to, offset) {
        aboutToRefresh();
        logbook.refresh(from, to, offset);
    }

    function showObjects() { logbook.setObjectsVisibility(true); }
    function hideObjects() { logbook.setObjectsVisibility(false); }
    function back() { showsDetails = false; }

    Connections {
        target: logbook
        function onBusyChanged(busy) {
            updating = busy;
            if (!busy)
                objectsShown = logbook.isObjectsVisible();
        }
    }
}
