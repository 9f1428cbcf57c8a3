import QtQuick 2.15

// Holds one request for the on-screen keyboard while `active`. The keyboard counts requests,
// so each must be released exactly once, also when its field is destroyed.
QtObject {
    property bool active: false
    property bool _held: false

    function _hold(wanted) {
        if (_held === wanted)
            return;
        _held = wanted;
        if (KeyboardModel)
            KeyboardModel.isKeyboardVisible = wanted;
    }

    onActiveChanged: _hold(active)
    Component.onDestruction: _hold(false)
}
