import QtQuick 2.15
import QtQuick.Controls 1.4
import "../Components"
import "../Components/ComponentStyle"

GallerySection {
    title: "Tables"

    ListModel {
        id: waypoints
        ListElement { name: "Breakwater"; course: "274.0°" }
        ListElement { name: "Fairway buoy"; course: "251.5°" }
        ListElement { name: "Pilot station"; course: "198.2°" }
        ListElement { name: "North cardinal"; course: "180.0°" }
        ListElement { name: "Anchorage"; course: "095.7°" }
    }

    QRVTableView {
        objectName: "GalleryTable"
        width: 440 * sf
        height: 160 * sf
        model: waypoints
        Component.onCompleted: selection.select(1)

        TableViewColumn { title: "Name"; role: "name"; width: 160 * sf }
        TableViewColumn { title: "Course"; role: "course"; width: 100 * sf; delegate: TableTextEditVimera { text: styleData.value } }
        TableViewColumn { width: 50 * sf; delegate: TableButtonVimera { source: "qrc:/common/icons/Common/Location.svg" } }
        TableViewColumn { width: 50 * sf; delegate: TableSmartButton { buttonIconSource: "qrc:/common/icons/Trash.svg" } }
    }

    TableViewVimera {
        width: 260 * sf
        height: 160 * sf
        model: waypoints

        TableViewColumn { title: "Name"; role: "name"; width: 160 * sf }
        TableViewColumn { title: "Course"; role: "course"; width: 160 * sf }
    }

    TreeView {
        width: 220 * sf
        height: 160 * sf
        frameVisible: false
        model: waypoints
        style: TreeViewVimeraStyle {}

        TableViewColumn { title: "Tree"; role: "name"; width: 200 * sf }
    }
}
