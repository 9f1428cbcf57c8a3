#include "core/App.h"

#include "core/Jobs.h"

namespace qorvanta::ecs {
namespace {

App *instance = nullptr;

} // namespace

App::App()
{
    Jobs::moduleGroup().open();
    registerQmlTypes();
}

App::~App()
{
    Jobs::moduleGroup().close();
    m_components.destroyAll();
    // Cleared last: a component's destructor that asks for the application must not create a second one.
    instance = nullptr;
    Jobs::moduleGroup().open();
}

App *App::GetInstance()
{
    if (!instance)
        instance = new App;
    return instance;
}

void App::Release()
{
    if (!instance)
        return;
    instance->deleteLater();
    instance->shutDownComponents();
    Jobs::moduleGroup().close();
}

const QStringList &App::getPreinstalledDatasets()
{
    static const QStringList names = {
        "Chart1", "OVERVIEW", "OVERVIEW_15", "OVERVIEW_50", "OVERVIEW_RIVER", "mariner_objects.db3", "OVERVIEW_50m"};
    return names;
}

} // namespace qorvanta::ecs
