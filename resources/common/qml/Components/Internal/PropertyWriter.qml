import QtQuick 2.15

// Writes a property the way a built-in control does: a binding that the page put on it stays in force.
PropertyAction {
    function write(newValue) {
        value = newValue;
        restart();
    }
}
