import QtQuick 2.15

// The chart scales on offer. The first two rows are commands, not scales.
ListModel {
    readonly property int largestScale: 500

    // To the next wider view.
    function stepOut(scene) {
        const next = _scales().find(scale => scale > scene.sceneScale());
        if (next !== undefined)
            scene.setSceneScale(next);
    }

    // To the next closer view, and no closer than the first scale of the list.
    function stepIn(scene) {
        scene.setSceneScale(_scales().filter(scale => scale < scene.sceneScale()).pop() || largestScale);
    }

    function _scales() {
        return Array.from({ length: count }, (_, row) => get(row).value).filter(value => value >= largestScale);
    }

    ListElement { text: qsTr("Best Scale"); value: 0 }
    ListElement { text: qsTr("Fix Scale"); value: 1 }
    ListElement { text: "1 : 500"; value: 500 }
    ListElement { text: "1 : 1 000"; value: 1000 }
    ListElement { text: "1 : 2 500"; value: 2500 }
    ListElement { text: "1 : 4 000"; value: 4000 }
    ListElement { text: "1 : 8 000"; value: 8000 }
    ListElement { text: "1 : 12 000"; value: 12000 }
    ListElement { text: "1 : 25 000"; value: 25000 }
    ListElement { text: "1 : 45 000"; value: 45000 }
    ListElement { text: "1 : 90 000"; value: 90000 }
    ListElement { text: "1 : 180 000"; value: 180000 }
    ListElement { text: "1 : 350 000"; value: 350000 }
    ListElement { text: "1 : 700 000"; value: 700000 }
    ListElement { text: "1 : 1 500 000"; value: 1500000 }
    ListElement { text: "1 : 3 000 000"; value: 3000000 }
    ListElement { text: "1 : 6 000 000"; value: 6000000 }
    ListElement { text: "1 : 12 000 000"; value: 12000000 }
    ListElement { text: "1 : 25 000 000"; value: 25000000 }
    ListElement { text: "1 : 45 000 000"; value: 45000000 }
    ListElement { text: "1 : 100 000 000"; value: 100000000 }
}
