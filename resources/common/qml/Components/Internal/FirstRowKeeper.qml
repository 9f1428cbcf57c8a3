import QtQuick 2.15

// A styled header gets its height only after the rows are laid out, which can leave the first row hidden under it.
Timer {
    id: keeper

    property ListView list: null

    readonly property Connections _firstLayout: Connections {
        target: keeper.list
        function onOriginYChanged() {
            enabled = false;
            keeper.start();
        }
    }

    interval: 0
    onTriggered: {
        if (list.contentY <= 0)
            list.contentY = list.originY;
    }
}
