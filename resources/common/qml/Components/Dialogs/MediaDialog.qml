import QtQuick 2.15
import "qrc:/common/js/Media.js" as Media

// Asks for one of the removable media `media`, each shown by its name; `chosenPath` is the one chosen.
ComboBoxDialog {
    property var media: []
    readonly property string chosenPath: currentIndex >= 0 && currentIndex < media.length ? media[currentIndex] : ""

    title: qsTr("Select a device to export:")
    applyText: qsTr("Export")
    btnApplyEnabled: chosenPath !== ""
    model: Media.choices(media).map(choice => ({ text: CommonModel.shownName(choice.text), path: choice.path }))
    textRole: "text"
}
