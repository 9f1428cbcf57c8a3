import QtQuick 2.15
import "AlertLook.js" as AlertLook

// A table cell with an alert's icon. The cell's value starts with a digit for the priority and one for the state.
Item {
    id: cell

    // The dark phase of a blinking icon.
    property bool isOffImage: false

    readonly property string code: styleData.value || ""

    Image {
        objectName: "alertStateIcon"
        x: 8 * sf
        y: 2 * sf
        width: height
        height: parent.height - 4 * sf
        mipmap: true
        source: cell.code.length < 2 ? "" : AlertLook.iconUrl(sdkView.palette, AlertLook.iconName(
                                                Number(cell.code[0]), Number(cell.code[1]), !cell.isOffImage))
    }
}
