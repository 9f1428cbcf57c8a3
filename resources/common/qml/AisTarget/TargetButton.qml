import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// An icon button in the header of a TargetPage.
ImageButton {
    property int tooltipId: -1

    width: 24 * sf
    height: width
    imageMargins: 3 * sf
    color: styles.sideWidget.colorTextGreen

    ToolTip.visible: hovered && tooltipId >= 0 && TooltipControllerObj.enabled
    ToolTip.text: tooltipId >= 0 ? TooltipControllerObj.getAbbrevStr(tooltipId) : ""
}
