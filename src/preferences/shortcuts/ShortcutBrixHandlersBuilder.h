#pragma once

#include "preferences/shortcuts/ShortcutHandler.h"

namespace qorvanta::ecs::gui {

/// The keyboard actions of this edition. They run on the GUI thread, while the window exists.
class ShortcutBrixHandlersBuilder : public IShortcutHandlersBuilder
{
public:
    std::vector<ShortcutHandler> build() const override;
};

} // namespace qorvanta::ecs::gui
