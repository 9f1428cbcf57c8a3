import QtQuick 2.15
import ".."

// What every text field does about its focus: it asks for the on-screen keyboard while it is being edited,
// keeps itself in view on a page that scrolls, also while the keyboard makes that page shorter, and lets go of
// the focus when it is hidden.
KeyboardRequest {
    id: request

    property Item field: null
    property Item _page: null

    // The nearest Flickable around the field.
    function _findPage() {
        for (let item = field.parent; item; item = item.parent) {
            if (item.contentY !== undefined && item.returnToBounds !== undefined)
                return item;
        }
        return null;
    }

    function _reveal() {
        if (!active || !_page)
            return;
        const margin = 8 * sf;
        const top = field.mapToItem(_page.contentItem, 0, 0).y - margin;
        const bottom = top + field.height + 2 * margin;
        const lowest = _page.originY + Math.max(0, _page.contentHeight - _page.height);
        let y = _page.contentY;
        if (bottom > y + _page.height)
            y = bottom - _page.height;
        if (top < y)
            y = top;
        _page.contentY = Math.max(_page.originY, Math.min(y, lowest));
    }

    readonly property Connections fieldEvents: Connections {
        target: request.field
        function onActiveFocusChanged() {
            request.field.focus = request.field.activeFocus;
        }
        function onVisibleChanged() {
            if (!request.field.visible)
                request.field.focus = false;
        }
    }

    readonly property Connections pageEvents: Connections {
        target: request.active ? request._page : null
        function onHeightChanged() { request._reveal(); }
    }

    active: field !== null && field.activeFocus && !field.readOnly
    onActiveChanged: {
        if (active) {
            _page = _findPage();
            _reveal();
        }
    }
}
