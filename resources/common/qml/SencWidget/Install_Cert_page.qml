import QtQuick 2.15

MediaPage {
    searchType: 2
    findText: qsTr("Find certificates")
    nothingFoundText: qsTr("No certificates were found on the removable media.")

    onSearchRequested: SencModel.btnScanCertsClicked()

    onFound: {
        const certificate = SencModel.getCertificateInfo(info);
        if (certificate.name === undefined) {
            addHit(info, shownPath(info), "");
            return;
        }
        addHit(info, certificate.name + ": " + shownPath(info), [
            qsTr("begin:") + " " + certificate.start,
            qsTr("end:") + " " + certificate.end,
            certificate.isIHO ? qsTr("IHO") : qsTr("Non IHO"),
            certificate.isInstalled ? qsTr("Installed") : qsTr("Not installed"),
            certificate.isExpired ? qsTr("Expired") : qsTr("Valid")
        ].join(", "));
    }

    onInstallRequested: {
        if (SencModel.installCertificate(path))
            setChosenDetails(qsTr("Installed"));
        clearChoice();
    }
}
