import QtQuick 2.15
import "qrc:/common/qml/Components"

// What a search of the removable media finds, to choose from and install.
SencPage {
    id: page

    property int searchType
    property string findText
    property bool installing: false
    property bool _cancelling: false

    signal searchRequested()
    signal found(string info)
    signal installRequested(string path)

    function addHit(path, title, details) {
        hits.append({ path: path, title: title, details: details });
    }

    function setChosenDetails(details) {
        hits.setProperty(list.currentIndex, "details", details);
    }

    function clearChoice() {
        list.currentIndex = -1;
    }

    function _search() {
        hits.clear();
        clearChoice();
        searchRequested();
    }

    busy: SencModel.isSearching || installing
    onLeaving: SencModel.cancelSearch()
    Component.onCompleted: _search()

    actions: [
        BarButtonVimera {
            objectName: "sencFind"
            enabled: !page.installing
            text: !SencModel.isSearching ? page.findText : page._cancelling ? qsTr("Canceling...") : qsTr("Cancel")
            onClicked: {
                page._cancelling = SencModel.isSearching;
                if (page._cancelling)
                    SencModel.cancelSearch();
                else
                    page._search();
            }
        },
        BarButtonVimera {
            objectName: "sencInstall"
            enabled: list.currentIndex >= 0 && !page.busy
            text: qsTr("Install")
            onClicked: page.installRequested(hits.get(list.currentIndex).path)
        }
    ]

    PlainList {
        id: list
        objectName: "sencHits"
        enabled: page.barEnabled
        anchors.fill: parent
        model: ListModel { id: hits }

        delegate: StripedRow {
            id: row

            LineText { width: parent.width; selected: row.selected; text: model.title }
            LineText {
                width: parent.width
                visible: text !== ""
                selected: row.selected
                text: model.details
                font.pixelSize: 12 * sf
            }
        }
    }

    Connections {
        target: SencModel

        function onFileFounded(type, info) {
            if (type === page.searchType)
                page.found(info);
        }
    }
}
