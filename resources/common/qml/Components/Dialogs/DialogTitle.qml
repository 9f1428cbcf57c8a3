import QtQuick 2.15
import "../Internal"

BoldText {
    // A long title wraps rather than stretch its dialog past this, or past the page that holds the dialog.
    function fittingWidth(page) {
        return Math.min(Math.ceil(implicitWidth), 560 * sf, page ? page.width - 40 : Infinity);
    }

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    font.pixelSize: 14 * sf
    color: styles.controls.colorDialogTitleText
}
