import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The accuracies and the criteria by which the edited route is checked.
RoutePage {
    id: page

    // By the keys of RoutesEditModel.getRouteCheckSettings(); a hazard group's key is its number.
    property var settings: RoutesEditModel.getRouteCheckSettings()
    readonly property var _groups: [
        { key: 200, text: qsTr("Areas for which special conditions exist"), members: [
            [201, qsTr("Anchorage area")], [202, qsTr("Caution area")], [203, qsTr("Military practice area")],
            [204, qsTr("Marine farm/aquaculture")], [205, qsTr("Seaplane landing area")],
            [206, qsTr("Inshore traffic zone")], [207, qsTr("Offshore production area")], [208, qsTr("Restricted area")],
            [209, qsTr("Areas to be avoided")], [210, qsTr("PSSA (Particularly Sensitive Sea Area)")],
            [211, qsTr("Submarine transit lane")], [212, qsTr("Traffic separation zone")]] },
        { key: 400, text: qsTr("User defined areas to be avoided"), members: [
            [401, qsTr("Anchorage area, cargo transhipment area, fishery zone")],
            [402, [qsTr("Marine Protected areas, Dumping ground, Incineration areas,"),
                   qsTr("Pipeline areas, Precautionary areas, Cable areas,"),
                   qsTr("Fairway, Territorial sea areas")].join("\n")],
            [403, qsTr("Ferry route, Deep water route centerline")],
            [404, [qsTr("Miscellaneous (Depth contour, Continental shelf area,"), qsTr("Exclusive economic zone)")].join("\n")]] }
    ]

    component Criterion: RouteCheckBox {
        property string key: ""
        property Item owner: null

        objectName: "criterion" + key
        checkState: owner.settings[key] ? Qt.Checked : Qt.Unchecked
        onClicked: owner._switch([key], checkState !== Qt.Checked)
    }

    component Metres: SpinBoxVimera {
        Layout.preferredWidth: 120 * sf
        decimals: 0
    }

    function _switch(keys, isOn) {
        const changed = Object.assign({}, settings);
        keys.forEach(key => changed[key] = isOn);
        // A group is searched as long as one of its members is.
        _groups.forEach(group => changed[group.key] = group.members.some(member => changed[member[0]]));
        settings = changed;
    }

    title: qsTr("Route Check Settings: ") + RoutesEditModel.editRouteName()

    Component.onCompleted: {
        catzoc.setValue(settings.CATZOC);
        skp.setValue(settings.SKP);
        minimumDistance.setValue(settings.MINIMUM_DISTANCE);
    }

    content: ScrollingPage {
        id: scroller
        anchors.fill: parent

        Column {
            width: scroller.availableWidth
            spacing: 14 * sf

            GridLayout {
                columns: 3
                columnSpacing: 10 * sf
                rowSpacing: 6 * sf

                LabelVimera { text: qsTr("Accuracy of mapping of relief forms") }
                Metres { id: catzoc; objectName: "checkCatzoc"; to: 999 }
                LabelVimera { text: qsTr("m") }
                LabelVimera { text: qsTr("Expected positioning error\n(RMS)") }
                Metres { id: skp; objectName: "checkSkp"; to: 99.9; decimals: 1 }
                LabelVimera { text: qsTr("m") }
                LabelVimera { text: qsTr("Minimum distance to hazards") }
                Metres { id: minimumDistance; objectName: "checkMinimumDistance"; to: 9260 }
                LabelVimera { text: qsTr("m") }
            }

            LabelVimera {
                width: Math.min(parent.width, 700 * sf)
                height: implicitHeight
                wrapMode: Text.WordWrap
                opacity: 0.7
                text: qsTr("The CATZOC class is read from the chart near the waypoints. The entered accuracy is used where the class is above 2, that is, where the error is above 20 m.")
            }

            LabelVimera { text: qsTr("Route Check Criteria"); font.pixelSize: 16 * sf }

            Flow {
                width: parent.width
                spacing: 24 * sf

                Column {
                    spacing: 6 * sf

                    Criterion { owner: page; key: "100"; text: qsTr("Navigational hazards") }
                    Criterion {
                        x: 24 * sf
                        owner: page
                        key: "IS_NEED_BOUY_CHECK"
                        text: qsTr("Safe Water Buoys")
                        enabled: page.settings[100] === true
                    }
                    Criterion { owner: page; key: "300"; text: qsTr("Safety contour") }
                }

                Repeater {
                    model: page._groups.length

                    Column {
                        id: box

                        readonly property var group: page._groups[index]
                        readonly property var keys: group.members.map(member => member[0])
                        readonly property int switchedOn: keys.filter(key => page.settings[key]).length

                        spacing: 6 * sf

                        RouteCheckBox {
                            objectName: "criterion" + box.group.key
                            text: box.group.text
                            checkState: box.switchedOn === 0 ? Qt.Unchecked
                                      : box.switchedOn === box.keys.length ? Qt.Checked : Qt.PartiallyChecked
                            onClicked: page._switch(box.keys, checkState !== Qt.Checked)
                        }

                        Repeater {
                            model: box.group.members

                            Criterion { x: 24 * sf; owner: page; key: modelData[0]; text: modelData[1] }
                        }
                    }
                }
            }
        }
    }

    exits: [
        BackButton {
            objectName: "saveCheckSettings"
            text: qsTr("Save")
            onLeaving: RoutesEditModel.setRouteCheckSettings(catzoc.value, minimumDistance.value, skp.value,
                                                             page.settings.IS_NEED_BOUY_CHECK, page.settings)
        },
        BackButton { text: qsTr("Cancel"); mode: RoutesListModel.getPrevWidgetMode() }
    ]
}
