// SKELETON
import QtQuick 2.15
import "qrc:/common/qml/Components"

TableColumnDelegateVimera {}
