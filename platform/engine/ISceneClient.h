#pragma once

#include <vector>

class ISDKScene;

/// A manager of the chart engine that shows something on scenes.
class ISceneClient
{
public:
    virtual ~ISceneClient() = default;

    /// Replaces the scenes it draws on. Null entries are skipped.
    virtual void setScenes(const std::vector<ISDKScene *> &scenes) = 0;
};
