import QtQuick 2.15
import "qrc:/common/qml/Components"

// A number, shown as `factor` times what is stored. The limits and the step are in the shown `unit`.
FormRow {
    id: row

    property real factor: 1
    property alias unit: box.unit
    property alias from: box.from
    property alias to: box.to
    property alias decimals: box.decimals
    property alias step: box.step
    property alias boxName: box.boxName

    function _show() { box.show(Number(stored) * factor); }

    onStoredChanged: _show()
    onFactorChanged: _show()
    onToChanged: _show()
    Component.onCompleted: _show()

    QuantityBox {
        id: box
        decimals: 0
        controlStep: Math.pow(10, -decimals)
        wheelEnabled: false // scrolling the page must not change a draught
        onEdited: row.save(number / row.factor)
    }
}
