// SKELETON
#pragma once

#include "safety/GroundingCheckBase.h"
#include <QObject>

namespace qorvanta::ecs {

class GroundingCheck : public GroundingCheckBase
{
    Q_OBJECT

public:
    explicit GroundingCheck(QObject *parent = nullptr) : GroundingCheckBase(parent) {}
};

} // namespace qorvanta::ecs
