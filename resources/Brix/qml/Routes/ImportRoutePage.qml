import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"

ImportPage {
    id: page

    searchIndicator: Rectangle {
        width: 80 * sf
        height: 6 * sf
        visible: page.searching
        color: styles.bottomWidget.colorBlockSeparator

        Rectangle {
            height: parent.height
            color: styles.bottomWidget.colorBarButtonHovered

            NumberAnimation on width { running: page.searching && page.visible; from: 0; to: 80 * sf; duration: 1000; loops: Animation.Infinite }
        }
    }

    onCancelled: {
        sdkView.basement.close();
        sdkView.openRightWidget("Routes", true);
    }
}
