import QtQuick 2.15

// The base of every row. With a `setting`, `stored` follows that key of the store, and nothing but `save` writes it.
Item {
    id: row

    property QtObject store: parent ? parent.store : null
    property int setting: -1
    readonly property var stored: _read(_revision)

    property int _revision: 0

    function save(value) { store.setSetting(setting, value); }
    function _read(revision) { return store && setting >= 0 ? store.getSetting(setting) : undefined; }

    width: parent ? parent.width : 0

    Connections {
        target: row.setting >= 0 ? row.store : null

        function onSettingChanged(setting) {
            if (Number(setting) === row.setting)
                ++row._revision;
        }
    }
}
