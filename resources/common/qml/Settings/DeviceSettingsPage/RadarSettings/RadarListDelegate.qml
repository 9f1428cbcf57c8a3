import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// One radar of the list, with the buttons that switch, delete and edit it.
RadarRow {
    id: row

    readonly property RadarLink radar: RadarLink { radarId: row.rowIndex }

    signal switched()
    signal deleteRequested()

    component RowButton: ImageButton {
        width: 22 * sf
        height: width
        opacity: enabled ? 1 : 0.3
        color: styles.tableWidget.colorText
    }

    subtitle: RadarSensorSettingsModel.getRadarHandlerTypeName(rowIndex)
    enabled: !rejected.flag
    onDoubleClicked: if (edit.enabled) edit.clicked()

    RadarValue { id: rejected; key: RadarSettings.CHANNEL_REJECTED }

    Row {
        anchors { right: parent.right; margins: 20 * sf; verticalCenter: parent.verticalCenter }
        spacing: 24 * sf
        enabled: Gui.isAdminPrivilegesEnabled

        SwitchVimera {
            objectName: "radarListSwitch" + row.rowIndex
            anchors.verticalCenter: parent.verticalCenter
            isTableColors: true
            active: row.radar.isCurrent
            onClicked: row.switched()
        }
        RowButton {
            objectName: "radarDelete" + row.rowIndex
            source: "qrc:/icons/trash3.svg"
            enabled: !row.radar.isCurrent
            onClicked: row.deleteRequested()
        }
        RowButton {
            id: edit
            objectName: "radarEdit" + row.rowIndex
            source: "qrc:/icons/pencil.svg"
            enabled: row.radar.isCurrent
            onClicked: RadarSensorSettingsModel.editRadar(row.rowIndex)
        }
    }
}
