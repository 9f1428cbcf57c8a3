import QtQuick 2.15
import "qrc:/common/qml/Routes" as Common

Common.RoutesListColumnDelegate {}
