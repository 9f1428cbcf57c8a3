import QtQuick 2.15
import QtQuick.Controls 1.4
import "../ComponentStyle"

TableView {
    frameVisible: false
    style: TableViewVimeraStyle {}
}
