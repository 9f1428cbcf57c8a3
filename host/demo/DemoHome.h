#pragma once

#include <QString>

namespace host::demo {

/// Writes the settings of the demo voyage into the module's current-configuration folder, each file being the
/// module's default with the demo's values on top. Files that exist are left as the operator changed them.
void seedDemoSettings(const QString &configurationFolder, const QString &defaultsFolder);

} // namespace host::demo
