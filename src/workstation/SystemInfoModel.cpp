/*
 * Passes the talker to and from the data server without keeping a copy, so the interface learns of
 * a change through the server's signal.
 */
#include "workstation/SystemInfoModel.h"

#include "core/App.h"
#include "ownship/output/DataServer.h"

namespace qorvanta::ecs::gui {

void SystemInfoModel::initialize()
{
    if (const DataServer *server = app().GetDataServer())
        connect(server, &DataServer::talkerChanged, this, &SystemInfoModel::sfiTalkerChanged);
    // Makes bindings that were evaluated before the connection existed read again.
    emit sfiTalkerChanged();
}

QString SystemInfoModel::sfiTalker() const
{
    const DataServer *server = app().GetDataServer();
    return server ? QString::fromStdString(server->talker()) : "EI";
}

void SystemInfoModel::setSfiTalker(const QString &talker)
{
    // Without a server the new talker is dropped.
    if (DataServer *server = app().GetDataServer())
        server->setTalker(talker.toStdString());
}

} // namespace qorvanta::ecs::gui
