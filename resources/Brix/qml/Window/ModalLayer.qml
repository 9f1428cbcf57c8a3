import QtQuick 2.15

// Shows one object, such as a date picker, in the middle of the dimmed window, which takes no input meanwhile.
Rectangle {
    id: modal
    objectName: "modalLayer"

    property Item content: null

    function open(component) {
        close();
        const item = component.createObject(modal);
        item.x = Qt.binding(() => Math.round((modal.width - item.width) / 2));
        // Short of room, it keeps its bottom edge in sight, where the fields and buttons are.
        item.y = Qt.binding(() => Math.round(Math.min((modal.height - item.height) / 2, modal.height - item.height)));
        item.visible = true;
        content = item;
        return item;
    }

    function close() {
        if (!content)
            return;
        content.visible = false;
        content.destroy();
        content = null;
    }

    visible: content !== null
    color: "#80000000"

    InputShield {}
}
