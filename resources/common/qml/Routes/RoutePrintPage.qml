import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The preview of a route document, in an edition that has a print controller.
RoutePage {
    id: page

    readonly property var printer: typeof PrintController === "undefined" ? null : PrintController
    readonly property bool _savesToFile: printers.currentIndex === 0

    title: qsTr("Preview")
    busy: printer !== null && printer.isPrinting

    tools: [
        ComboBoxVimera {
            id: printers
            implicitWidth: 200 * sf
            autoWidth: false
            model: page.printer ? page.printer.getPrinterList() : []
            onCurrentIndexChanged: if (page.printer) page.printer.onPrinterChanged(currentIndex)
        },
        BarButtonVimera { text: qsTr("Update"); enabled: page.printer !== null; onClicked: page.printer.updatePrinterLists() }
    ]

    content: ScrollingPage {
        id: scroller
        anchors.fill: parent

        Text {
            width: scroller.availableWidth
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: styles.bottomWidget.colorText
            text: page.printer ? page.printer.document : ""
        }
    }

    actions: BarButtonVimera {
        text: qsTr("Settings")
        visible: page.printer !== null && page.printer.getIsRoutePrint()
        onClicked: RoutesListModel.setWidgetMode(Mode.printSettings)
    }

    exits: [
        BarButtonVimera {
            objectName: "printDocument"
            text: page._savesToFile ? qsTr("Save") : qsTr("Print")
            enabled: page.printer !== null
            onClicked: {
                if (page._savesToFile) {
                    RoutesListModel.btnScanMedia();
                    deviceDialog.open();
                } else {
                    page.printer.onPrintClicked();
                }
            }
        },
        BackButton {
            mode: page.printer ? page.printer.prevMode : Mode.table
            onLeaving: if (page.printer) page.printer.cleanup()
        }
    ]

    InfoBar { target: page.printer }

    Connections {
        target: page.printer

        function onPrinterListChanged() { printers.model = page.printer.getPrinterList(); }
    }

    MediaDialog {
        id: deviceDialog
        title: qsTr("Choose device to save to:")
        applyText: qsTr("Save")
        media: RoutesListModel.mediaDirs
        onCancel: close()
        onApply: {
            page.printer.mediaIndex = currentIndex;
            page.printer.onPrintClicked();
            close();
        }
    }
}
