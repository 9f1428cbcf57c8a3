import QtQuick 2.15
import "Internal"

CoordinateEdit {
    id: control

    property alias latitude: control._text

    function getLatDouble() { return _parse(prevFormatIndex); }
    function latToDoubleFirst() { return _parse(0); }
    function latToDoubleSecond() { return _parse(1); }
    function latToDoubleThird() { return _parse(2); }
    function doubleToLatStringFirst(degrees) { return _write(0, degrees); }
    function doubleToLatStringSecond(degrees) { return _write(1, degrees); }
    function doubleToLatStringThird(degrees) { return _write(2, degrees); }

    _text: "00°00.000'N"
}
