import QtQuick 2.15

// The name of a route or a waypoint. One from a file may break the rule, and can still be shortened.
ValueField {
    property var allowed: /[0-9A-Za-zА-Яа-я ]{0,40}/
    readonly property var _rule: RegularExpressionValidator { regularExpression: allowed }

    validator: new RegExp("^" + allowed.source + "$").test(shown) ? _rule : null
}
