#pragma once

#include "platform/engine/ISceneClient.h"

#include <QVariant>

/// Shows the radar pictures on scenes.
class IOverlayManager : public ISceneClient
{
public:
    static constexpr int kAllRadars = -1;

    /// `id` is one of the radar's setting ids.
    virtual bool setParameter(int radarId, int id, const QVariant &value) = 0;
};
