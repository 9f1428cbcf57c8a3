import QtQuick 2.15

ConnEditFrame {
    problem: ip4.problem
    onSave: NetworkConnModel.editBondConnection()

    ConnEditBondPage {}
    ConnEditIp4Page { id: ip4 }
}
