import QtQuick 2.15
import "qrc:/common/qml/LogbookWidget/Pages" as Common

Common.Alerts {
    compact: true
}
