import QtQuick 2.15

Loader {
    source: ["ObjectInfoAttributes.qml", "ObjectInfoText.qml", "ObjectInfoPicture.qml",
             "ObjectInfoPanelValues.qml"][ObjectTableModel.mode]
}
