#pragma once

#include <string>
#include <vector>

/// Something that a scene can show or hide, such as "viewing_group.33010" or "texts.11".
struct DisplayGroup {
    std::wstring id;
    std::wstring name;
    bool visible = true;
    std::vector<DisplayGroup> children;
};

struct DisplayGroupsTree {
    std::wstring id; ///< the name under which presets store the tree
    std::wstring name;
    DisplayGroup root; ///< its children are the top-level groups
};
