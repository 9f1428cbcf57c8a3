#pragma once

#include <QString>

namespace host::demo {

/// Writes the settings of the demo voyage into the module's current-configuration folder, each file being the
/// module's default with the demo's values on top. Files that exist are left as the operator changed them.
/// The module's library must be loaded, since its resources hold the defaults.
void seedDemoSettings(const QString &configurationFolder);

} // namespace host::demo
