import QtQuick 2.15
import "qrc:/common/qml/LogbookWidget/Pages" as Common

Common.ENC {
    compact: true
    title: qsTr("ENC logbook")
    canShowObjects: true
}
