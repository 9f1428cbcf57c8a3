import QtQuick 2.15
import "qrc:/common/qml/Components"

// Steps through the pages of the settings log.
Row {
    id: control

    readonly property int page: LogbookSettingsModel.currPageNumb
    readonly property int pageCount: LogbookSettingsModel.totalPages

    spacing: 6 * sf

    ButtonVimera {
        objectName: "previousPage"
        width: 32 * sf
        text: "<"
        enabled: control.page !== 0
        onClicked: LogbookSettingsModel.setCurrPageNumb(control.page - 1)
    }

    TextEditVimera {
        objectName: "pageNumber"
        width: 44 * sf
        horizontalAlignment: Text.AlignHCenter
        text: control.page + 1
        maximumLength: String(control.pageCount).length
        validator: RegExpValidator { regExp: /\d*/ }
        onEditingFinished: {
            LogbookSettingsModel.setCurrPageNumb(Math.max(0, Math.min(Number(text), control.pageCount) - 1));
            text = Qt.binding(() => control.page + 1);
        }
    }

    BarLabelVimera {
        anchors.verticalCenter: parent.verticalCenter
        text: "/" + control.pageCount
    }

    ButtonVimera {
        objectName: "nextPage"
        width: 32 * sf
        text: ">"
        enabled: control.page + 1 < control.pageCount
        onClicked: LogbookSettingsModel.setCurrPageNumb(control.page + 1)
    }
}
