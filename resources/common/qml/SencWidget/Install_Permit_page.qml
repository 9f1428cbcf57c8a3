import QtQuick 2.15

MediaPage {
    searchType: 1
    findText: qsTr("Find permits")
    installing: SencModel.isInstalling
    nothingFoundText: qsTr("No permit files were found on the removable media.")

    onSearchRequested: SencModel.btnScanPermitsClicked()
    onFound: addHit(info, shownPath(info), "")
    onInstallRequested: SencModel.installPermit(path)
}
