import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// The full navigation display: rows that the operator reorders by dragging and hides through a check list.
Rectangle {
    id: panel

    property bool showDate: true
    property bool showDataChooser: true
    property bool showReverseData: false // the hidden rows are shown in place of the visible ones
    property bool showCog: true
    property bool showHdg: true
    property bool showSog: true
    property bool showStw: true
    property bool showDpt: true
    property bool showPos: true
    property bool showRot: true
    property bool showWa: true
    property bool showWind: true
    property bool showOdometer: true

    // By row number.
    readonly property var rowNames: [qsTr("COG"), qsTr("HDG"), qsTr("SOG"), qsTr("STW"), qsTr("DPT"), qsTr("POS"),
                                     qsTr("ROT"), qsTr("WATER AREA"), qsTr("WIND"), qsTr("DISTANCE")]
    readonly property var enabledRows: [showCog, showHdg, showSog, showStw, showDpt, showPos, showRot, showWa,
                                        showWind, showOdometer].map((on, row) => on ? row : -1).filter(row => row >= 0)
    property var storedRows: Settings.ECS.getSetting(EcsSettings.NAV_WIDGET_DATA_ORDER_AND_VISIBLE) || []
    readonly property var hiddenRows: storedRows.filter(entry => !entry.isVisible).map(entry => entry.navigationRole)

    function buildRows() {
        const wanted = storedRows.map(entry => entry.navigationRole).concat(enabledRows)
        wanted.filter((row, place) => enabledRows.includes(row) && wanted.indexOf(row) === place)
              .forEach(row => order.append({ row: row }))
    }

    function saveOrderAndVisible(hidden) {
        const entries = []
        for (let place = 0; place < order.count; ++place) {
            const row = order.get(place).row
            entries.push({ "index": place, "isVisible": !hidden.includes(row), "navigationRole": row })
        }
        NavigationWidgetModel.saveNavDataOrderAndVisible(entries)
    }

    function toggleRow(row) {
        saveOrderAndVisible(hiddenRows.includes(row) ? hiddenRows.filter(other => other !== row)
                                                     : hiddenRows.concat(row))
    }

    // Moves a lifted row to the place where it would lie under the pointer. Heights are summed because the
    // positions are still being animated.
    function dragRow(from, pointerY) {
        const liftedHeight = rowItems.itemAt(from).height
        let top = 0
        for (let place = 0; place < order.count; ++place) {
            const item = rowItems.itemAt(place)
            if (!item.visible)
                continue
            const landingTop = place > from ? top + item.height - liftedHeight : top
            if (pointerY >= Math.max(top, landingTop) && pointerY < landingTop + liftedHeight) {
                if (place !== from)
                    order.move(from, place, 1)
                return
            }
            top += item.height
        }
    }

    objectName: "navigationPanel"
    implicitWidth: 340 * sf
    implicitHeight: dateRow.height + rowColumn.height + footer.height
    color: styles.naviWidget.colorBackground

    Component.onCompleted: buildRows()

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.NAV_WIDGET_DATA_ORDER_AND_VISIBLE)
                panel.storedRows = value || []
        }
    }

    NavigationRows { id: rowKinds }
    ListModel { id: order }

    NavigationClock {
        id: dateRow
        width: parent.width
        height: panel.showDate ? 30 * sf : 0
        visible: panel.showDate && panel.showDataChooser
    }

    Column {
        id: rowColumn
        anchors.top: dateRow.bottom
        width: parent.width

        move: Transition { NumberAnimation { property: "y"; duration: 100 } }

        Repeater {
            id: rowItems
            model: order

            delegate: MouseArea {
                id: grip

                property bool isLifted: false

                function drop() {
                    if (isLifted)
                        panel.saveOrderAndVisible(panel.hiddenRows)
                    isLifted = false
                }

                width: rowColumn.width
                height: content.height
                visible: panel.hiddenRows.includes(model.row) === panel.showReverseData
                pressAndHoldInterval: 200
                preventStealing: isLifted

                onPressAndHold: {
                    isLifted = true
                    panel.saveOrderAndVisible(panel.hiddenRows)
                }
                onPositionChanged: if (isLifted) panel.dragRow(index, mapToItem(rowColumn, 0, mouse.y).y)
                onReleased: drop()
                onCanceled: drop()

                Loader {
                    id: content
                    width: parent.width
                    sourceComponent: rowKinds.all[model.row]
                }

                Rectangle {
                    anchors.fill: parent
                    visible: grip.isLifted
                    color: "transparent"
                    border { width: 2; color: styles.naviWidget.colorLine }
                }
            }
        }
    }

    SensorsStatusWidget {
        id: statusPanel
        anchors { top: dateRow.bottom; bottom: footer.top }
        width: parent.width
        visible: false
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 35 * sf

        ImageButton {
            objectName: "sensorsStatusButton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 5 * sf }
            width: 25 * sf
            height: width
            visible: statusPanel.count > 0
            source: "qrc:/common/icons/signal-fail.svg"
            color: hovered ? styles.sideWidget.colorTextWhite : styles.sideWidget.colorTextGreen
            onClicked: statusPanel.visible = !statusPanel.visible
        }

        ButtonVimera {
            id: chooserButton
            objectName: "navigationRowChooser"
            anchors { right: parent.right; bottom: parent.bottom; margins: 5 * sf }
            width: 40 * sf
            height: 25 * sf
            visible: panel.showDataChooser
            text: "•••"
            onClicked: chooser.visible = !chooser.visible
        }
    }

    Rectangle {
        id: chooser
        x: chooserButton.x - width - 5 * sf
        y: Math.max(panel.height - height, 0)
        width: checkList.width
        height: checkList.height
        visible: false
        color: styles.naviWidget.colorVisibleSetBackground
        border.color: styles.naviWidget.colorLine

        // Keeps clicks from the rows underneath.
        MouseArea { anchors.fill: parent }

        Column {
            id: checkList
            padding: 8 * sf
            spacing: 6 * sf

            Repeater {
                model: panel.enabledRows

                delegate: CheckBoxVimera {
                    objectName: "navigationRowCheck" + modelData
                    text: panel.rowNames[modelData]
                    checked: !panel.hiddenRows.includes(modelData)
                    ignoreClick: true
                    onClicked: panel.toggleRow(modelData)
                }
            }
        }
    }
}
