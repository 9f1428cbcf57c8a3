import QtQuick 2.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/AisTarget"
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format
import "qrc:/common/qml/Components"

// What the ship's AIS device transmits, beside what the system knows of the ship.
ScrollingPage {
    id: page

    // Both have the keys of AisModel.getAisOwnshipData.
    property var transmitted: ({})
    property var known: ({})
    property bool canSend: false

    readonly property var _shipTypes: AisModel.getVisibleShipTypes()
    readonly property var _rows: [
        { name: "", isHeader: true },
        { name: qsTr("Callsign"), key: "callsign" },
        { name: qsTr("Name"), key: "name" },
        { name: qsTr("MMSI"), key: "mmsi", tooltipId: TooltipController.MMSI },
        { name: qsTr("IMO"), key: "imo", tooltipId: TooltipController.IMO },
        { name: qsTr("POB"), key: "pob" },
        { name: qsTr("Destination"), key: "dest" },
        { name: qsTr("ETA (UTC)"), key: "timeArrival" },
        { name: qsTr("Nav status"), key: "navStatus" },
        { name: qsTr("Vessel type"), key: "shipType" },
        { name: qsTr("Maximum present static draught"), key: "draught" },
        { name: qsTr("Dimensions:") },
        { name: qsTr("CCRP from bow"), key: "ccrpA" },
        { name: qsTr("CCRP from stern"), key: "ccrpB" },
        { name: qsTr("CCRP from port"), key: "ccrpC" },
        { name: qsTr("CCRP from starboard"), key: "ccrpD" },
        { name: qsTr("Navigational data:") },
        { name: qsTr("Source"), key: "src" },
        { name: qsTr("LAT"), key: "lat" },
        { name: qsTr("LON"), key: "lon" },
        { name: qsTr("COG"), key: "cog", tooltipId: TooltipController.COG },
        { name: qsTr("SOG"), key: "sog", tooltipId: TooltipController.SOG },
        { name: qsTr("HDG"), key: "hdg", tooltipId: TooltipController.HDG },
        { name: qsTr("ROT"), key: "rot", tooltipId: TooltipController.ROT }
    ]

    function _systemData() {
        const setting = key => Settings.Vessel.getSetting(key);
        const number = key => parseFloat(setting(key));
        const position = OwnShip.position();
        return {
            callsign: setting(VesselSettings.CALL_SIGN),
            name: setting(VesselSettings.SHIP_NAME),
            mmsi: number(VesselSettings.MMSI) || NaN,
            imo: number(VesselSettings.IMO) || NaN,
            pob: number(VesselSettings.PEOPLE_ON_BOARD),
            dest: VoyageModel.destination(),
            timeArrival: AisModel.getVoyageEtaUtc(),
            navStatus: number(VesselSettings.NAVIGATION_STATUS),
            shipType: number(VesselSettings.SHIP_TYPE),
            draught: number(VesselSettings.VESSEL_DRAUGHT_CURRENT),
            ccrpA: number(VesselSettings.VESSEL_CCRP_A),
            ccrpB: number(VesselSettings.VESSEL_CCRP_B),
            ccrpC: number(VesselSettings.VESSEL_CCRP_C),
            ccrpD: number(VesselSettings.VESSEL_CCRP_D),
            lat: position.latitude,
            lon: position.longitude,
            cog: OwnShip.cog(),
            sog: OwnShip.sog(),
            hdg: OwnShip.hdg(),
            rot: OwnShip.rot()
        };
    }

    function _formatted(key, value) {
        switch (key) {
        case "navStatus": return AisModel.getNavigationalStatusString(value);
        case "shipType": return _shipTypes[value];
        case "draught": case "ccrpA": case "ccrpB": case "ccrpC": case "ccrpD": return Format.metres(value);
        case "lat": return Format.latitude(value);
        case "lon": return Format.longitude(value);
        case "cog": case "hdg": return Format.course(value);
        case "sog": return Format.speed(value);
        case "rot": return Format.rateOfTurn(value);
        default: return String(value);
        }
    }

    function _cell(data, key) {
        if (key === undefined)
            return "";
        const isKnown = typeof data[key] === "string" || Format.isNumber(data[key]);
        return (isKnown && _formatted(key, data[key])) || qsTr("No data");
    }

    component Cell: LabelVimera {
        width: parent.width / 3
        height: parent.height
        leftPadding: 8 * sf
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: parent.isBold ? fontBold.name : fontSemiBold.name
        font.weight: parent.isBold ? Font.Bold : Font.Medium
        font.pixelSize: 14 * sf
        color: styles.tableWidget.colorText
    }

    Column {
        width: page.availableWidth
        spacing: 10 * sf

        Timer {
            interval: 1000
            repeat: true
            triggeredOnStart: true
            running: page.visible
            onTriggered: {
                page.transmitted = AisModel.getAisOwnshipData();
                page.known = page._systemData();
                page.canSend = AisModel.hasAisOutput();
            }
        }

        ButtonVimera {
            objectName: "sendDataToAis"
            width: 220 * sf
            text: qsTr("Send data to AIS device")
            enabled: page.canSend
            onClicked: AisModel.sendDataToAisDevices()
        }

        Column {
            width: parent.width

            Repeater {
                model: page._rows

                Rectangle {
                    objectName: "aisOwnShipRow_" + (modelData.key || index)
                    width: parent.width
                    // All rows and both outlines fit a 1024 by 768 screen.
                    height: Math.round(22 * sf)
                    color: index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond
                                           : styles.tableWidget.colorRowBackgroundFirst

                    Row {
                        readonly property bool isBold: modelData.key === undefined

                        anchors.fill: parent

                        Cell { text: modelData.name; tooltipId: modelData.tooltipId || -1 }
                        Cell { text: modelData.isHeader ? qsTr("AIS transmits") : page._cell(page.transmitted, modelData.key) }
                        Cell { text: modelData.isHeader ? qsTr("System data") : page._cell(page.known, modelData.key) }
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 30 * sf

            ReferencePointOutline { title: qsTr("Dimensions form AIS device"); ship: page.transmitted }
            ReferencePointOutline { title: qsTr("System dimensions"); ship: page.known }
        }
    }
}
