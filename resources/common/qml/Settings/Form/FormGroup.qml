import QtQuick 2.15

// Rows that are enabled or shown together.
Column {
    property QtObject store: parent ? parent.store : null

    width: parent ? parent.width : 0
}
