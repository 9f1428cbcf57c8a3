#pragma once

#include <QJsonObject>
#include <QString>

namespace host {

class Home;

/// Writes one of the module's settings files, such as "ecs.json", as the module's defaults with `values` on top.
/// A file that exists is left as the operator changed it. The module's library must be loaded, since its resources
/// hold the defaults.
void seedModuleSettings(const Home &home, const QString &fileName, const QJsonObject &values);

} // namespace host
