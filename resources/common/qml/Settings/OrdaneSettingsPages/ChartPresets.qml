import QtQuick 2.15
import qrv.settings 1.3

// The names of the chart-object presets and the current one, kept up to date.
Connections {
    property var names: ChartObjectsModel.getPresetsList()
    property string current: ChartObjectsModel.getCurrentPreset()

    target: Settings.Chart

    function onPresetsListChanged() { names = ChartObjectsModel.getPresetsList() }

    function onSettingChanged(setting) {
        if (setting === ChartSettings.CHART_OBJECTS_CURRENT_PRESET)
            current = ChartObjectsModel.getCurrentPreset()
    }
}
