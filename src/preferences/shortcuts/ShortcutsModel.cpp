/*
 * Lists the shortcuts as rows of title and keys, where F5 and Ctrl+R read "F5  or  Ctrl+R".
 * ShortcutsManager::initialize() has to run before the model's own, because handlers() is empty
 * until then.
 */
#include "preferences/shortcuts/ShortcutsModel.h"

#include "preferences/shortcuts/ShortcutsManager.h"

namespace qorvanta::ecs::gui {
namespace {

const Column<ShortcutHandler> kColumns[] = {
    {"actionRole", QT_TR_NOOP("Action"),
     [](const ShortcutHandler &handler) { return QCoreApplication::translate("Shortcuts", handler.title); }},
    {"keysRole", QT_TR_NOOP("Keys"), [](const ShortcutHandler &handler) { return handler.keys.join("  or  "); }},
};

} // namespace

ShortcutsModel::ShortcutsModel(QObject *parent) : TableModel(kColumns, parent) {}

void ShortcutsModel::initialize(const ShortcutsManager *manager)
{
    if (manager)
        setRows(manager->handlers());
}

} // namespace qorvanta::ecs::gui
