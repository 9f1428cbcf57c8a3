import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The expert page of the Mox6 board, on the radar settings store.
ScrollingPage {
    id: page

    property QtObject store: Settings.Radar || null
    readonly property QtObject radar: StoreLink { store: page.store; handlerType: RadarSettings.HandlerMox6 }

    RadarGroup {
        width: page.availableWidth
        title: qsTr("MOX-6")

        RadarCheckBox { objectName: "mox6Master"; text: qsTr("Master"); key: RadarSettings.HW_Master }
        Mox6_monitor { radar: page.radar }
        Mox6_circuit {}
        Mox6_adc {}
    }
}
