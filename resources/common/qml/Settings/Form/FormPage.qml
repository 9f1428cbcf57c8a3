import QtQuick 2.15
import "qrc:/common/qml/Components"

// A settings page of FormSections. Each goes into the column that is shortest so far.
ScrollingPage {
    id: page

    default property alias sections: board.data
    // For the rows of every section that names no other.
    property QtObject store: null

    readonly property real _gap: 16 * sf
    readonly property real _narrowestColumn: 400 * sf
    readonly property real _widestColumn: 520 * sf
    readonly property int _mostColumns: 3

    function _arrange() {
        const cards = Array.from(board.children).filter(card => card.isFormSection);
        const fitting = Math.floor((board.width + _gap) / (_narrowestColumn + _gap));
        const columns = Math.max(1, Math.min(fitting, cards.length, _mostColumns));
        const pitch = Math.floor(Math.min((board.width + _gap) / columns, _widestColumn + _gap));
        const left = Math.round((board.width + _gap - columns * pitch) / 2);
        const bottoms = new Array(columns).fill(0);
        for (const card of cards) {
            const column = bottoms.indexOf(Math.min(...bottoms));
            card.x = left + column * pitch;
            card.y = bottoms[column];
            card.width = pitch - _gap;
            bottoms[column] += card.height + _gap;
        }
        board.height = Math.max(...bottoms) - _gap;
    }

    padding: _gap

    Item {
        id: board

        readonly property QtObject store: page.store

        function arrangeSoon() { arrangement.restart(); }

        width: page.availableWidth
        onWidthChanged: arrangeSoon()
        Component.onCompleted: page._arrange()

        Timer { id: arrangement; interval: 0; onTriggered: page._arrange() }
    }
}
