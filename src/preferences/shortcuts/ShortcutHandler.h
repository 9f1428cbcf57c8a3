#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace qorvanta::ecs::gui {

/// One action that a key can start.
struct ShortcutHandler {
    enum class Repeat { Once, WhileHeld };

    /// Its name in shortcuts.json and in the log.
    const char *name;
    /// Untranslated, in the context "Shortcuts".
    const char *title;
    /// In QKeySequence's portable form.
    QStringList keys;
    std::function<void()> doRequest;
    Repeat repeat = Repeat::Once;
};

/// Supplies an edition's actions with their default keys.
class IShortcutHandlersBuilder
{
public:
    virtual ~IShortcutHandlersBuilder() = default;

    virtual std::vector<ShortcutHandler> build() const = 0;
};

} // namespace qorvanta::ecs::gui
