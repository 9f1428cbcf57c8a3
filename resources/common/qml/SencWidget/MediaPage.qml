import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/js/Media.js" as Media

// What a search of the removable media finds, to choose from and install.
SencPage {
    id: page

    property int searchType
    property string findText
    property string nothingFoundText
    property bool installing: false
    property bool _cancelling: false
    property bool _searched: false
    property bool _searchAgain: false
    property bool _following: false
    property var _media: []
    property string _outcome

    signal searchRequested()
    signal found(string info)
    signal installRequested(string path)

    function addHit(path, title, details) {
        hits.append({ path: path, title: title, details: details });
    }

    function shownPath(path) {
        return CommonModel.shownName(Media.shownPath(path, _media));
    }

    function install(path) {
        _outcome = "";
        installRequested(path);
    }

    function _statusText() {
        if (installing)
            return qsTr("Installing, please wait...");
        if (_outcome !== "")
            return _outcome;
        if (SencModel.isSearching)
            return qsTr("Searching the removable media...");
        if (!_searched || hits.count > 0)
            return "";
        return _media.length === 0 ? qsTr("No removable medium is connected.") : nothingFoundText;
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
        _outcome = "";
        _searched = false;
        _media = LogbookModel.getExportMedia();
        searchRequested();
    }

    function _follow(following) {
        if (following === _following)
            return;
        _following = following;
        SencModel.followMedia(following);
    }

    // What the media held is looked for again as they come and go; an installation that runs finishes first.
    function _lookAgain() {
        if (installing) {
            _searchAgain = true;
        } else if (SencModel.isSearching) {
            _searchAgain = true;
            SencModel.cancelSearch();
        } else {
            _search();
        }
    }

    busy: SencModel.isSearching || installing
    onLeaving: SencModel.cancelSearch()
    onInstallingChanged: {
        if (!installing && _searchAgain && !SencModel.isSearching) {
            _searchAgain = false;
            _search();
        }
    }
    // Only while the page is shown: out of sight nothing looks at the media, and what came meanwhile is told once it
    // is shown again.
    onVisibleChanged: _follow(visible)
    Component.onCompleted: {
        _search();
        _follow(visible);
    }
    Component.onDestruction: _follow(false)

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
            onClicked: page.install(hits.get(list.currentIndex).path)
        }
    ]

    PlainList {
        id: list
        objectName: "sencHits"
        enabled: page.barEnabled
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: status.top }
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

    // What is going on, and how the last search or installation ended, until the next one.
    LineText {
        id: status
        objectName: "sencStatus"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: text === "" ? 0 : implicitHeight + 16 * sf
        horizontalAlignment: Text.AlignHCenter
        color: styles.bottomWidget.colorText
        text: page._statusText()
    }

    Connections {
        target: SencModel

        function onFileFounded(type, info) {
            if (type === page.searchType)
                page.found(info);
        }

        // A cancelled search has not shown that the media hold nothing.
        function onIsSearchingChanged() {
            if (SencModel.isSearching)
                return;
            page._searched = !page._cancelling;
            page._cancelling = false;
            if (page._searchAgain && !page.installing) {
                page._searchAgain = false;
                page._search();
            }
        }

        function onMediaChanged() { page._lookAgain(); }

        function onShowInfo(info) {
            page._outcome = page._outcome === "" ? info : page._outcome + "\n" + info;
        }
    }
}
