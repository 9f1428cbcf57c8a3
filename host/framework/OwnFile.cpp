#include "host/framework/OwnFile.h"

#include "host/framework/Logger.h"

namespace host {
namespace {

StoreWrites report(DataStore store, const QString &path, const QString &text)
{
    HOST_LOG(Error) << text;
    return {.store = store, .error = text.toStdString(), .source = path.toStdString(), .isStandalone = true};
}

} // namespace

StoreWrites unreadableReport(DataStore store, const QString &path, const QString &error, const QString &consequence)
{
    return report(store, path,
                  QStringLiteral("%1 cannot be read (%2). It is kept as it is; %3.").arg(path, error, consequence));
}

StoreWrites damagedReport(DataStore store, const QString &path, const QString &problem, const QString &consequence)
{
    return report(store, path,
                  QStringLiteral("%1 is damaged: %2. It is kept as it is; %3.").arg(path, problem, consequence));
}

} // namespace host
