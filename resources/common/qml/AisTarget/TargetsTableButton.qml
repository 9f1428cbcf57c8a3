import QtQuick 2.15
import Tooltips 1.0

TargetButton {
    objectName: "targetsTableButton"
    source: "qrc:/icons/table.svg"
    tooltipId: TooltipController.TARGETS_TABLE
    onClicked: {
        sdkView.showBasementWidget("TargetsTableWidget", true);
        TargetsTableModel.setMode(0);
    }
}
