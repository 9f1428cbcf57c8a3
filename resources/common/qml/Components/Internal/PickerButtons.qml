import QtQuick 2.15
import ".."

// "Clear", "Apply" and "Cancel" on the dark footer of a picker.
Row {
    id: buttons

    property alias applyEnabled: applyButton.enabled

    signal clear()
    signal apply()
    signal cancel()

    component FooterButton: BarButtonVimera {
        restingColor: styles.calendarWidget.colorBottomMenuButtonText
        litColor: styles.sideWidget.colorTextGreen
    }

    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
    spacing: 10

    FooterButton { objectName: "pickerClear"; text: qsTr("Clear"); onClicked: buttons.clear() }
    FooterButton { id: applyButton; objectName: "pickerApply"; text: qsTr("Apply"); onClicked: buttons.apply() }
    FooterButton { objectName: "pickerCancel"; text: qsTr("Cancel"); onClicked: buttons.cancel() }
}
