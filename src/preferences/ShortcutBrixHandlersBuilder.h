// SKELETON
#pragma once

namespace qorvanta::ecs::gui {
class ShortcutBrixHandlersBuilder
{
};
} // namespace qorvanta::ecs::gui
