import QtQuick 2.15

MediaPage {
    searchType: 1
    findText: qsTr("Find permits")
    installing: SencModel.isInstalling

    onSearchRequested: SencModel.btnScanPermitsClicked()
    onFound: addHit(info, info, "")
    onInstallRequested: SencModel.installPermit(path)
}
