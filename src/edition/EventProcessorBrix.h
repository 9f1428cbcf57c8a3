#pragma once

#include "edition/EventProcessorBase.h"

/// The router with this edition's choice of events.
class EventProcessorBrix : public EventProcessorBase
{
public:
    bool isEventAcceptable(int id) const override;
};
