import QtQuick 2.15
import QtQuick.Controls 2.15

// A label; with a `tooltipId` it spells its abbreviation out under the pointer.
Label {
    property int tooltipId: -1
    readonly property bool hovered: hoverHandler.hovered

    readonly property string _explanation: tooltipId >= 0 && TooltipControllerObj && TooltipControllerObj.enabled
                                           ? TooltipControllerObj.getAbbrevStr(tooltipId) : ""

    height: 20 * sf
    verticalAlignment: Text.AlignVCenter
    opacity: enabled ? 1 : 0.5
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 12 * sf
    color: styles.bottomWidget.colorText

    ToolTip.visible: hovered && _explanation !== ""
    ToolTip.text: _explanation

    HoverHandler { id: hoverHandler }
}
