import QtQuick 2.15
import QtQuick.Layouts 1.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// Chooses a search pattern and has its route generated.
Item {
    id: root

    readonly property int normalState: 0
    readonly property int pickingPointState: 1
    readonly property int editingAreaState: 2
    readonly property bool isParallelTrack: pattern.currentIndex === 2
    property bool metricDistance
    property bool metricSpeed

    function readUnits() {
        metricDistance = Number(Settings.ECS.getSetting(EcsSettings.UNITS_DISTANCE)) !== 0
        metricSpeed = Number(Settings.ECS.getSetting(EcsSettings.UNITS_VESSEL_SPEED)) !== 1
    }

    function showCommencePoint() {
        latitudeEdit.latitude = latitudeEdit.doubleToLatStringFirst(SARModel.commencePoint.latitude)
        longitudeEdit.longitude = longitudeEdit.doubleToLonStringFirst(SARModel.commencePoint.longitude)
    }

    function generate() {
        const created = 0, tooFewAreaPoints = 1
        const result = SARModel.btnGenerateRouteClicked([
            searchRadius.typedValue(), trackSpacing.typedValue(), Number(bearing.displayValue), speed.typedValue(),
            side.currentIndex, latitudeEdit.getLatDouble(), longitudeEdit.getLonDouble(), pattern.currentIndex])
        if (result.length !== 2)
            return
        if (result[0] === created) {
            successDialog.title = qsTr("Route") + " " + result[1] + " " + qsTr("created successfully")
            successDialog.open()
            return
        }
        failureDialog.title = result[0] === tooFewAreaPoints
                ? qsTr("Failed to generate route.\nGeometry of route doesn’t allow turning\nwith defined radius of turn circle")
                : qsTr("Failed to generate route.\nInternal error")
        failureDialog.open()
    }

    implicitHeight: groups.height + 20 * sf
    Component.onCompleted: {
        readUnits()
        showCommencePoint()
    }

    component Group: GridLayout {
        columns: 2
        rowSpacing: 8 * sf
        columnSpacing: 10 * sf
    }

    component Choice: ComboBoxVimera {
        Layout.preferredWidth: 140 * sf
        Layout.preferredHeight: 24 * sf
        autoWidth: false
    }

    // Taking the focus commits the field still being typed.
    component Action: ButtonVimera {
        Layout.preferredWidth: 110 * sf
        Layout.preferredHeight: 28 * sf
        onPressed: forceActiveFocus()
    }

    Connections {
        target: Settings.ECS
        function onSettingChanged() { root.readUnits() }
    }

    Connections {
        target: SARModel
        function onCommencePointChanged() { root.showCommencePoint() }
    }

    // Its labels are panel ink, and must stand on the panel's ground wherever it is placed.
    Rectangle {
        anchors.fill: parent
        color: styles.bottomWidget.colorBackground
    }

    Flow {
        id: groups
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 * sf }
        spacing: 30 * sf
        enabled: !areaDialog.visible && !successDialog.visible && !failureDialog.visible

        Group {
            LabelVimera { text: qsTr("Pattern:") }
            Choice {
                id: pattern
                objectName: "sarPattern"
                model: [qsTr("Square"), qsTr("Sector"), qsTr("Parallel track")]
            }

            LabelVimera { visible: searchRadius.visible; text: qsTr("Search radius:") }
            SARQuantityEdit {
                id: searchRadius
                objectName: "sarRadius"
                visible: !root.isParallelTrack
                metric: root.metricDistance
                unit: metric ? qsTr("km") : qsTr("NM")
            }

            LabelVimera { text: qsTr("Search wdth:") }
            SARQuantityEdit {
                id: trackSpacing
                objectName: "sarWidth"
                metric: root.metricDistance
                unit: searchRadius.unit
            }

            Action { objectName: "sarGenerate"; text: qsTr("Generate route"); onClicked: root.generate() }
            Action {
                objectName: "sarSelectArea"
                visible: root.isParallelTrack
                text: qsTr("Select area")
                onClicked: SARModel.setActiveState(root.editingAreaState)
            }
        }

        Group {
            LabelVimera { Layout.columnSpan: 2; Layout.preferredHeight: 24 * sf; text: qsTr("Pattern parameters:") }

            LabelVimera { visible: !root.isParallelTrack; text: qsTr("Leg bearing:") }
            RowLayout {
                visible: !root.isParallelTrack

                SpinBoxVimera {
                    id: bearing
                    objectName: "sarBearing"
                    Layout.preferredWidth: 110 * sf
                    Layout.preferredHeight: 24 * sf
                    to: 360
                    step: 0.1
                    displayValue: "0.0"
                }
                LabelVimera { text: "°" }
            }

            LabelVimera { text: qsTr("Speed:") }
            RowLayout {
                SARQuantityEdit {
                    id: speed
                    objectName: "sarSpeed"
                    metric: root.metricSpeed
                    unit: metric ? qsTr("km/h") : qsTr("kn")
                }
                Action {
                    objectName: "sarVeco"
                    Layout.preferredWidth: 50 * sf
                    Layout.preferredHeight: 24 * sf
                    text: qsTr("Veco")
                    onClicked: speed.show(SARModel.getSpeedFromOwnship())
                }
            }

            LabelVimera { text: qsTr("Side:") }
            Choice { id: side; objectName: "sarSide"; model: [qsTr("Right"), qsTr("Left")] }
        }

        Group {
            columns: 3
            visible: !root.isParallelTrack

            LabelVimera { Layout.columnSpan: 3; Layout.preferredHeight: 24 * sf; text: qsTr("Commence search point:") }

            LabelVimera { text: qsTr("LAT:") }
            LatitudeEdit { id: latitudeEdit; objectName: "sarLatitude" }
            Action {
                objectName: "sarFromOwnship"
                text: qsTr("From ownship")
                onClicked: SARModel.setCommenceFromOwnship()
            }

            LabelVimera { text: qsTr("LON:") }
            LongitudeEdit { id: longitudeEdit; objectName: "sarLongitude" }
            Action {
                objectName: "sarFromPob"
                enabled: SARModel.isMOBActive
                text: qsTr("From POB")
                onClicked: SARModel.setCommenceFromMOB()
            }

            Action {
                readonly property bool picking: SARModel.state === root.pickingPointState

                objectName: "sarFromCursor"
                Layout.row: 3
                Layout.column: 2
                down: picking || pressed
                text: qsTr("From cursor")
                onClicked: SARModel.setActiveState(picking ? root.normalState : root.pickingPointState)
            }
        }
    }

    DialogBlank {
        id: areaDialog
        anchors.centerIn: parent
        width: areaContent.implicitWidth + 30 * sf
        height: areaContent.implicitHeight + 30 * sf
        visible: SARModel.state === root.editingAreaState

        GridLayout {
            id: areaContent
            anchors.centerIn: parent
            columns: 3
            rowSpacing: 15 * sf

            LabelVimera {
                Layout.columnSpan: 3
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Select area from chart")
                color: styles.controls.colorDialogTitleText
                font.pixelSize: 14 * sf
            }
            Repeater {
                model: [
                    { name: "sarAreaClear", text: qsTr("Clear"), action: "clearSearchArea" },
                    { name: "sarAreaApply", text: qsTr("Apply"), action: "saveEditSearchArea" },
                    { name: "sarAreaCancel", text: qsTr("Cancel"), action: "cancelEditSearchArea" }
                ]

                ButtonDialogVimera {
                    objectName: modelData.name
                    Layout.preferredWidth: 110 * sf
                    Layout.preferredHeight: 35 * sf
                    text: modelData.text
                    onClicked: SARModel[modelData.action]()
                }
            }
        }
    }

    SimpleDialog {
        id: successDialog
        objectName: "sarSuccess"
        applyText: qsTr("Open routes")
        onApply: {
            close()
            sdkView.showBasementWidget("Routes")
        }
        onCancel: close()
    }

    InfoDialog {
        id: failureDialog
        objectName: "sarFailure"
        applyText: qsTr("Ok")
        onApply: close()
    }
}
