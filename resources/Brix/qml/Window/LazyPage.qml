import QtQuick 2.15

// A page of a PageStack: loaded when it is first shown, and kept from then on.
Loader {
    anchors { fill: parent; leftMargin: parent.leftInset }
    active: false
    visible: false
    focus: visible
    onLoaded: item.visible = true
}
