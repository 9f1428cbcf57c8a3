import QtQuick 2.15

// Shows one of its LazyPages, chosen by object name, and is hidden without one.
Rectangle {
    id: stack

    readonly property string currentName: _current ? _current.objectName : ""
    // A strip along the left edge that the pages leave to the left panel's tab.
    property real leftInset: 0
    property LazyPage _current: null

    function has(name) { return _find(name) !== null; }

    function show(name) {
        const page = _find(name);
        if (_current && _current !== page)
            _current.visible = false;
        // Loaded while still hidden, so that a page sees its first showing like every later one.
        page.active = true;
        _current = page;
        page.visible = true;
    }

    function clear() {
        const page = _current;
        _current = null;
        if (page)
            page.visible = false;
    }

    function _find(name) {
        return Array.from(children).find(child => child instanceof LazyPage && child.objectName === name) || null;
    }

    visible: _current !== null
    color: styles.bottomWidget.colorBackground

    InputShield {}
}
