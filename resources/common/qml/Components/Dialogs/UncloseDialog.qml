import QtQuick 2.15

// A standing notice over a page whose controls are not available.
DialogBlank {
    property alias title: titleText.text
    property alias wrapMode: titleText.wrapMode

    width: Math.max(250 * sf, titleText.fittingWidth(parent)) + 20
    height: titleText.implicitHeight + 30 + 40 * sf
    visible: true

    DialogTitle {
        id: titleText
        anchors.fill: parent
        anchors.margins: 10
    }
}
