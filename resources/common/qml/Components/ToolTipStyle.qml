import QtQuick 2.15
import QtQuick.Controls 2.15

// Dresses the one tool tip that all `ToolTip.text` users share. The main window declares it once.
Item {
    visible: false

    Component.onCompleted: {
        const tip = ToolTip.toolTip;
        tip.background.radius = Qt.binding(() => 3 * sf);
        tip.background.color = Qt.binding(() => styles.controls.colorDialogBackground);
        tip.background.border.color = Qt.binding(() => styles.controls.colorDialogBorder);
        tip.contentItem.color = Qt.binding(() => styles.controls.colorDialogTitleText);
        tip.contentItem.textFormat = Text.PlainText; // some tips show names that came over the air
        tip.font = Qt.binding(() => Qt.font({ family: fontSemiBold.name, pixelSize: Math.round(14 * sf) }));
    }
}
