import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/EchoSounder"

// The offsets and the sentence of the echo sounder in use, and what it measures now.
Item {
    id: page

    property string sounderId
    property string sounderName
    property var echoData: EchoSounderDiagramModel.getEchoData()
    readonly property bool hasSounder: sounderName !== ""
    readonly property real dptOffset: echoData[2]

    function loadParameters() {
        sounderId = Settings.Echo.getSetting(EchoSettings.CURRENT_ECHOSOUNDER)
        sounderName = Settings.Echo.getCurrentEchoName()
        const parameters = Settings.Echo.getParameters(sounderId)
        fromWaterline.load(Number(parameters.ze || 0))
        fromKeel.load(Number(parameters.zk || 0))
        sentence.currentIndex = parameters.sentIndex ? 1 : 0
    }

    function saveParameters() {
        if (!hasSounder)
            return
        Settings.Echo.modifyParameters(sounderId, {
            "ze": fromWaterline.metres, "zk": fromKeel.metres, "zt": 0, "zl": 0, "zv": 0,
            "ztCheck": false, "zvCheck": false, "sentIndex": sentence.currentIndex
        })
    }

    function saveOffsets() {
        Settings.Echo.checkZeZk(fromWaterline.metres, fromKeel.metres)
        saveParameters()
    }

    // Some sounders report 15000 for a depth that they cannot measure.
    function depthText(metres, decimals, noDepthMark) {
        const text = helpMethods.checkDepthRead(metres).toFixed(decimals)
        return isNaN(metres) || text.includes(noDepthMark) ? qsTr("N/D") : text + " " + helpMethods.unitDepthLabel()
    }

    function offsetText(applies) {
        return applies || isNaN(dptOffset) ? depthText(Math.abs(dptOffset), 1, "15000") : ""
    }

    component Heading: LabelVimera { font.pixelSize: 14 * sf }

    // Keeps the stored metres until the operator enters another value, so that saving the other offset or the
    // sentence does not round this one to what a tenth of a foot can show.
    component Offset: QuantityBox {
        property real metres

        function load(stored) {
            metres = stored
            show(helpMethods.checkDepthRead(stored))
        }

        to: helpMethods.unitDepth ? 29.9 : 98.1
        step: 0.1
        unit: helpMethods.unitDepthLabel()
        onUnitChanged: Qt.callLater(page.loadParameters)
        onEdited: {
            metres = helpMethods.checkDepthWrite(number)
            page.saveOffsets()
        }
    }

    Component.onCompleted: loadParameters()

    Connections {
        target: Settings.Echo

        function onSettingChanged(setting) {
            if (setting === EchoSettings.CURRENT_ECHOSOUNDER)
                page.loadParameters()
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: page.hasSounder && page.visible
        onTriggered: page.echoData = EchoSounderDiagramModel.getEchoData()
    }

    ScrollingPage {
        id: scroller
        anchors.fill: parent

        Column {
            spacing: 12 * sf

            Heading {
                objectName: "echoSounderName"
                textFormat: Text.PlainText
                text: page.hasSounder ? qsTr("Active echo sounder: ") + page.sounderName : qsTr("No active echo sounder")
            }

            Heading { visible: page.hasSounder; text: qsTr("Correction data") }

            Grid {
                visible: page.hasSounder
                columns: 2
                rowSpacing: 8 * sf
                columnSpacing: 20 * sf
                verticalItemAlignment: Grid.AlignVCenter

                LabelVimera { text: qsTr("Transducer offset from WL") }
                Offset { id: fromWaterline; boxName: "echoOffsetWaterline" }

                LabelVimera { text: qsTr("Transducer offset from keel") }
                Offset { id: fromKeel; boxName: "echoOffsetKeel" }

                LabelVimera { text: qsTr("For calculation use this sentence:") }
                ComboBoxVimera {
                    id: sentence
                    objectName: "echoSentence"
                    width: 110 * sf
                    model: ["DPT", "DBT"]
                    onActivated: page.saveParameters()
                }
            }

            Flow {
                visible: page.hasSounder
                width: scroller.availableWidth
                spacing: 20 * sf

                EchoValueTable {
                    objectName: "echoMeasured"
                    title: qsTr("Echo sounder data")
                    titles: [qsTr("Depth from tranducer (DBT)"), qsTr("Depth from tranducer (DPT)"),
                             qsTr("ΔZ<sub>t-wl</sub> (DPT Offset +)"), qsTr("ΔZ<sub>K</sub>(DPT Offset -)"),
                             qsTr("Echo scale"), qsTr("Water temperature")]
                    offsetRows: [2, 3]
                    values: [page.depthText(page.echoData[0], 2, "15000"), page.depthText(page.echoData[1], 2, "15000"),
                             page.offsetText(page.dptOffset >= 0), page.offsetText(page.dptOffset < 0),
                             page.depthText(page.echoData[3], 1, "15000"),
                             isNaN(EchoSounderDiagramModel.temperature)
                             ? qsTr("N/D") : EchoSounderDiagramModel.temperature.toFixed(1) + " C°"]
                }

                EchoValueTable {
                    objectName: "echoCalculated"
                    title: qsTr("Calculated depth")
                    titles: [qsTr("Depth from surface"), qsTr("Depth from transducer"),
                             qsTr("Clearence (depth from keel)")]
                    values: [4, 6, 7].map(place => page.depthText(page.echoData[place], 2, "15000.0"))
                }
            }
        }
    }

    ShowInfoVimera {
        anchors.bottom: parent.bottom
        width: parent.width
        target: Settings.Echo
    }
}
