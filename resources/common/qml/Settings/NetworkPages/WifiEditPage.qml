import QtQuick 2.15

ConnEditFrame {
    problem: ip4.problem
    onSave: NetworkConnModel.editWirelessConnection()

    ConnEditMainPage { wired: false }
    ConnEditWifiPage {}
    ConnEditIp4Page { id: ip4 }
}
