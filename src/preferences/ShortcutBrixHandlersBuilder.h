// SKELETON
#pragma once

namespace qorvanta::ecs::gui {
class ShortcutBrixHandlersBuilder {};
}
