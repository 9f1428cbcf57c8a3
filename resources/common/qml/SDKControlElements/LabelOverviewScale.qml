import QtQuick 2.15
import "ScaleText.js" as ScaleText

// The scale of an overview.
Rectangle {
    id: root

    property double scale: 0

    width: 150 * sf
    height: 30 * sf
    color: styles.labelOverviewScale.colorBackground
    border { width: 1; color: styles.labelOverviewScale.colorText }

    Text {
        anchors.centerIn: parent
        text: root.scale > 0 ? ScaleText.format(root.scale) : ""
        color: styles.labelOverviewScale.colorText
        font { family: fontRegular.name; pointSize: 14 * sf }
    }
}
