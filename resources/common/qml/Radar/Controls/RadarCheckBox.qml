import QtQuick 2.15
import "qrc:/common/qml/Components"

Item {
    id: control

    property alias key: setting.key
    property alias text: box.text
    property alias textColor: box.textColor
    readonly property bool checked: setting.flag

    signal toggled()

    // A short one, such as "Auto", stays close to the control that it belongs to.
    width: box.implicitWidth < 70 * sf ? box.implicitWidth : Math.max(220 * sf, box.implicitWidth)
    height: 56 * sf

    RadarValue { id: setting }

    CheckBoxVimera {
        id: box
        anchors.bottom: parent.bottom
        height: 24 * sf
        ignoreClick: true
        checked: setting.flag
        onClicked: {
            radar.set(setting.key, !checked);
            control.toggled();
        }
    }
}
