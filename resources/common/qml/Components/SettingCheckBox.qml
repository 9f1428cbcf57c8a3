import QtQuick 2.15

// A check box that shows and saves the setting `setting` of the store `source`.
CheckBoxVimera {
    id: control

    property var source: null
    property int setting: -1

    ignoreClick: true
    checked: source && setting >= 0 ? Boolean(source.getSetting(setting)) : false

    onClicked: {
        checked = !checked;
        source.setSetting(setting, checked);
    }

    Connections {
        target: control.source
        function onSettingChanged(id, value) {
            if (Number(id) === control.setting)
                control.checked = Boolean(value);
        }
    }
}
