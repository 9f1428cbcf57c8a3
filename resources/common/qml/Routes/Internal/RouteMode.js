.pragma library

// The values of RoutesListModel.widgetMode.
var table = 0;
var planning = 1;
var importing = 2;
var exporting = 3;
var charts = 4;
var checkSettings = 5;
var dangers = 6;
var eventMarks = 7;
var transfer = 8;
var printPreview = 9;
var printSettings = 10;
var schedule = 11;

// The document of each mode.
var pages = ["RoutesTablePage", "RoutePlaningPage", "ImportRoutePage", "ExportRoutePage", "RouteEncPage",
             "RoutesCheckSettings", "RouteDangerList", "RouteEventMarksPage", "RoutesTransferPage", "RoutePrintPage",
             "RoutePrintSettingsPage", "RoutesSchedulePage"];
