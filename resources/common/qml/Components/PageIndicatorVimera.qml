import QtQuick 2.15

// One dot for each enabled page of `pagesComponent`, and arrows to its neighbours.
Rectangle {
    id: control

    property var pagesComponent: null
    property int currentIndex: pagesComponent ? pagesComponent.currentIndex : -1

    readonly property var _enabledPages: {
        const pages = [];
        for (let i = 0; pagesComponent && i < pagesComponent.count; ++i) {
            if (pagesComponent.children[i] && pagesComponent.children[i].enabled)
                pages.push(i);
        }
        return pages;
    }

    component Arrow: ImageButton {
        width: parent.height
        height: parent.height
        source: "qrc:/common/images/Components/Day/Close_arrow.png"
        color: styles.sideWidget.colorTextWhite
    }

    implicitWidth: 200 * sf
    implicitHeight: 18 * sf
    color: "#151D1E"

    Arrow {
        objectName: "previousPage"
        rotation: -90
        enabled: control._enabledPages.some(page => page < control.currentIndex)
        onClicked: control.pagesComponent.prevEnabledPage()
    }

    Row {
        anchors.centerIn: parent
        spacing: 6 * sf

        Repeater {
            model: control._enabledPages

            Rectangle {
                width: 0.65 * control.height
                height: width
                radius: width / 2
                color: modelData === control.currentIndex ? styles.sideWidget.colorTextWhite
                                                          : styles.sideWidget.colorTextGray

                MouseArea {
                    anchors.fill: parent
                    onClicked: control.pagesComponent.currentIndex = modelData
                }
            }
        }
    }

    Arrow {
        objectName: "nextPage"
        anchors.right: parent.right
        rotation: 90
        enabled: control._enabledPages.some(page => page > control.currentIndex)
        onClicked: control.pagesComponent.nextEnabledPage()
    }
}
