import QtQuick 2.15

// A spin box that shows and saves the setting `setting` of the store `source`.
SpinBoxVimera {
    id: control

    property var source: null
    property int setting: -1

    displayValue: source && setting >= 0 ? String(source.getSetting(setting)) : ""

    onValueChanged: source.setSetting(setting, value)

    Connections {
        target: control.source
        function onSettingChanged(id, value) {
            // The echo of this box's own commit leaves its formatted text alone.
            if (Number(id) === control.setting && Number(value) !== parseFloat(control.displayValue))
                control.displayValue = String(value);
        }
    }
}
