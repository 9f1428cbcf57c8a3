// SKELETON
import QtQuick 2.15

Item {
    property string lat
    property string lon
    property real peleng
    property real distance
    signal coordsClicked()
}
