#pragma once

namespace host {
class Home;
}

namespace host::demo {

/// Gives a new home the settings of the demo voyage; see seedModuleSettings.
void seedDemoSettings(const Home &home);

} // namespace host::demo
