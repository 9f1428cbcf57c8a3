import QtQuick 2.15

ConnEditFrame {
    problem: ip4.problem
    onSave: NetworkConnModel.editWiredConnection()

    ConnEditMainPage { wired: true }
    ConnEditIp4Page { id: ip4 }
}
