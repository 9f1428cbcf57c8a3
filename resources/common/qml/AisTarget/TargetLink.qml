import QtQuick 2.15
import "qrc:/common/qml/Components"

// A text button in the header of a TargetPage.
LabelVimera {
    id: link

    signal clicked()

    height: 24 * sf
    leftPadding: 4 * sf
    rightPadding: 4 * sf
    font.underline: true
    color: hovered ? styles.sideWidget.colorTextWhite : styles.sideWidget.colorTextGreen

    TapHandler { onTapped: link.clicked() }
}
