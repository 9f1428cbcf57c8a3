import QtQuick 2.15

MediaPage {
    searchType: 2
    findText: qsTr("Find certificates")

    onSearchRequested: SencModel.btnScanCertsClicked()

    onFound: {
        const certificate = SencModel.getCertificateInfo(info);
        if (certificate.name === undefined) {
            addHit(info, info, "");
            return;
        }
        addHit(info, certificate.name + ": " + info, [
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
