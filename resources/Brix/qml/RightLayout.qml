import QtQuick 2.15
import qrv.settings 1.3
import "Window"

// The panel to the right of the chart: closed, showing one page, or slid out of sight with its page kept.
PageStack {
    id: panel
    objectName: "rightLayout"

    property bool isMinimize: false
    // The stored width holds at the reference scale; the panel grows with the rest of the interface.
    property real pageWidth: 0
    readonly property string rightLayoutWidgetObjectName: currentName

    // Asking again while a page is open closes the panel, unless `forceOpen` is set.
    function openWidget(name, forceOpen = false) {
        if (currentName !== "" && !forceOpen) {
            closeWidget();
        } else if (has(name)) {
            _restore();
            pageWidth = Settings.ECS.getSetting(EcsSettings.OVERVIEW_WIDGET_WIDTH);
            show(name);
        }
    }

    function closeWidget() {
        clear();
        _restore();
        pageWidth = 0;
    }

    function toggleMinimized() {
        if (slide.running)
            return;
        slide.to = isMinimize ? 0 : -width;
        slide.start();
    }

    function _restore() {
        slide.stop();
        anchors.rightMargin = 0;
        isMinimize = false;
    }

    width: Math.round(pageWidth * sf)

    LazyPage { objectName: "Routes"; source: "qrc:/Brix/qml/Routes/RoutesTablePage.qml" }
    LazyPage { objectName: "Markers"; source: "qrc:/Brix/qml/Markers/MarkersWidget.qml" }

    FoldAnimation {
        id: slide
        target: panel
        property: "anchors.rightMargin"
        onFinished: panel.isMinimize = to < 0
    }

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.OVERVIEW_WIDGET_WIDTH && panel.visible)
                panel.pageWidth = value;
        }
    }
}
