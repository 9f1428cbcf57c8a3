import QtQuick 2.15

// A spin box for angles: past `to` it starts again from zero, and the other way round.
SpinBoxVimera {
    _looping: true
}
