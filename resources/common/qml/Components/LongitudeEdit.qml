import QtQuick 2.15
import "Internal"

CoordinateEdit {
    id: control

    property alias longitude: control._text

    function getLonDouble() { return _parse(prevFormatIndex); }
    function lonToDoubleFirst() { return _parse(0); }
    function lonToDoubleSecond() { return _parse(1); }
    function lonToDoubleThird() { return _parse(2); }
    function doubleToLonStringFirst(degrees) { return _write(0, degrees); }
    function doubleToLonStringSecond(degrees) { return _write(1, degrees); }
    function doubleToLonStringThird(degrees) { return _write(2, degrees); }

    _isLongitude: true
    _text: "000°00.000'E"
}
