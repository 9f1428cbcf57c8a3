import QtQuick 2.15
import qrv.settings 1.3

// The names of the chart-object presets and the current one, kept up to date.
Item {
    id: presets

    property var names: ChartObjectsModel.getPresetsList()
    property string current: ChartObjectsModel.getCurrentPreset()

    Connections {
        target: Settings.Chart

        function onPresetsListChanged() { presets.names = ChartObjectsModel.getPresetsList() }

        function onSettingChanged(setting) {
            if (setting === ChartSettings.CHART_OBJECTS_CURRENT_PRESET)
                presets.current = ChartObjectsModel.getCurrentPreset()
        }
    }
}
