import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// Manual position, course and speed, the drift, and corrections of the sensors. A field whose switch is off follows
// the sensors, so that manual input starts from the last measured value.
Item {
    id: page

    function sendPosition() {
        DeadReconingModel.setManualPosition(latitude.getLatDouble(), longitude.getLonDouble(), manualPosition.active)
    }

    function sendCourse() {
        DeadReconingModel.setManualHeading(course.number, manualCourse.active)
    }

    function sendSpeed() {
        DeadReconingModel.setManualSTW(helpMethods.checkVesselSpeedWrite(speed.number), manualSpeed.active)
    }

    function sendDrift() {
        DeadReconingModel.setDriftData(driftSpeed.number, driftDirection.number, driftTimer.number, drift.active)
    }

    function sendPositionCorrection() {
        DeadReconingModel.setPositionCorrection(latitudeCorrection.number, longitudeCorrection.number)
    }

    function showPosition(lat, lon) {
        if (isNaN(lat) || isNaN(lon))
            return
        latitude.latitude = latitude.doubleToLatStringFirst(lat)
        longitude.longitude = longitude.doubleToLonStringFirst(lon)
    }

    function showManualParameters(stored) {
        if (stored.length !== 11)
            return
        manualPosition.active = stored[0]
        showPosition(stored[1], stored[2])
        manualCourse.active = stored[3]
        course.show(stored[4])
        manualSpeed.active = stored[5]
        speed.show(helpMethods.checkVesselSpeedRead(stored[6]))
        drift.active = stored[7]
        driftSpeed.show(stored[8])
        driftDirection.show(stored[9])
        driftTimer.show(stored[10])
    }

    function showCorrections(stored) {
        if (stored.length !== 4)
            return
        latitudeCorrection.show(stored[0])
        longitudeCorrection.show(stored[1])
        courseCorrection.show(stored[2])
        speedCorrection.show(helpMethods.checkVesselSpeedRead(stored[3]))
    }

    component Block: GridLayout {
        rowSpacing: 8 * sf
        columnSpacing: 12 * sf
    }

    component Heading: LabelVimera {
        Layout.columnSpan: 2
        font.pixelSize: 14 * sf
    }

    component Toggle: SwitchVimera {
        signal toggled()

        Layout.alignment: Qt.AlignCenter
        onClicked: {
            forceActiveFocus() // Commits a field that is being edited.
            active = !active
            toggled()
        }
    }

    component Direction: QuantityBox { wraps: true; to: 359.9; unit: "°" }

    // It shows only while the block after it stands on the same line.
    component Rule: Rectangle {
        property Item following
        readonly property bool separates: following.y === y

        width: 1
        height: separates ? following.height : 1
        opacity: separates ? 1 : 0
        color: styles.bottomWidget.colorBlockSeparator
    }

    Component.onCompleted: {
        showManualParameters(DeadReconingModel.getManualParameters())
        showCorrections(DeadReconingModel.getCorrections())
    }

    Connections {
        target: DeadReconingModel

        function onPositionReceived(lat, lon) {
            if (!latitude.enabled)
                page.showPosition(lat, lon)
        }
        function onCourseReceived(heading) {
            if (!course.enabled)
                course.show(heading)
        }
        function onSpeedRecetived(knots) {
            if (!speed.enabled)
                speed.show(helpMethods.checkVesselSpeedRead(knots))
        }
        function onDriftDisabled() { drift.active = false }
    }

    ScrollingPage {
        id: scroller
        anchors.fill: parent
        enabled: MasterSlaveHandler.isMaster

        Flow {
            width: scroller.availableWidth
            spacing: 16 * sf

            Block {
                id: reckoning
                columns: 3

                Heading { text: qsTr("Dead reckoning:") }
                LabelVimera { text: qsTr("Manual Input") }

                LabelVimera { text: qsTr("LAT") }
                LatitudeEdit { id: latitude; objectName: "manualLatitude"; enabled: manualPosition.active }
                Toggle {
                    id: manualPosition
                    objectName: "manualPositionSwitch"
                    Layout.rowSpan: 3
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                    Layout.topMargin: 2 * sf
                    onToggled: page.sendPosition()
                }

                LabelVimera { text: qsTr("LON") }
                LongitudeEdit { id: longitude; objectName: "manualLongitude"; enabled: manualPosition.active }

                ButtonVimera {
                    objectName: "manualPositionApply"
                    Layout.row: 3
                    Layout.column: 1
                    Layout.preferredWidth: 110 * sf
                    enabled: manualPosition.active
                    text: qsTr("Apply")
                    onClicked: page.sendPosition()
                }

                LabelVimera { text: qsTr("Course") }
                Direction { id: course; boxName: "manualCourse"; enabled: manualCourse.active; onEdited: page.sendCourse() }
                Toggle { id: manualCourse; objectName: "manualCourseSwitch"; onToggled: page.sendCourse() }

                LabelVimera { text: qsTr("STW") }
                QuantityBox {
                    id: speed
                    boxName: "manualSpeed"
                    enabled: manualSpeed.active
                    to: 999
                    unit: helpMethods.unitVesselSpeedLabel()
                    onEdited: page.sendSpeed()
                }
                Toggle { id: manualSpeed; objectName: "manualSpeedSwitch"; onToggled: page.sendSpeed() }
            }

            Rule { following: drifting }

            Block {
                id: drifting
                columns: 3

                Heading { text: qsTr("Drift accounting:") }
                LabelVimera { text: qsTr("Manual Input") }

                LabelVimera { text: qsTr("Drift speed") }
                QuantityBox {
                    id: driftSpeed
                    boxName: "driftSpeed"
                    enabled: drift.active
                    to: 9
                    unit: qsTr("kn")
                    onEdited: page.sendDrift()
                }
                Toggle {
                    id: drift
                    objectName: "driftSwitch"
                    Layout.rowSpan: 3
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                    Layout.topMargin: 2 * sf
                    onToggled: page.sendDrift()
                }

                LabelVimera { text: qsTr("Drift direction") }
                Direction { id: driftDirection; boxName: "driftDirection"; enabled: drift.active; onEdited: page.sendDrift() }

                LabelVimera { text: qsTr("Drift timer") }
                QuantityBox {
                    id: driftTimer
                    boxName: "driftTimer"
                    enabled: drift.active
                    to: 3
                    controlStep: 0.5
                    unit: qsTr("h")
                    onEdited: page.sendDrift()
                }
            }

            Rule { following: corrections }

            Block {
                id: corrections
                columns: 2

                Heading { text: qsTr("Correction:") }

                LabelVimera { text: qsTr("LAT") }
                QuantityBox {
                    id: latitudeCorrection
                    boxName: "latitudeCorrection"
                    from: -85
                    to: 85
                    decimals: 3
                    unit: "°"
                    onEdited: page.sendPositionCorrection()
                }

                LabelVimera { text: qsTr("LON") }
                QuantityBox {
                    id: longitudeCorrection
                    boxName: "longitudeCorrection"
                    from: -180
                    to: 180
                    decimals: 3
                    unit: "°"
                    onEdited: page.sendPositionCorrection()
                }

                LabelVimera { text: qsTr("Course") }
                QuantityBox {
                    id: courseCorrection
                    boxName: "courseCorrection"
                    from: -180
                    to: 180
                    unit: "°"
                    onEdited: DeadReconingModel.setHDGCorrection(number)
                }

                LabelVimera { text: qsTr("Speed") }
                QuantityBox {
                    id: speedCorrection
                    boxName: "speedCorrection"
                    from: -999
                    to: 999
                    unit: helpMethods.unitVesselSpeedLabel()
                    onEdited: DeadReconingModel.setSpeedCorrection(helpMethods.checkVesselSpeedWrite(number))
                }
            }
        }
    }

    UncloseDialog {
        visible: !MasterSlaveHandler.isMaster
        title: qsTr("Use Master ECDIS for DR settings")
    }
}
