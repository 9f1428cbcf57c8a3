/*
 * Hands out the logbook store without sharing in its ownership.
 */
#pragma once

#include "platform/framework/IBaseInterface.h"

class ILogBook;

class ILogbookPlugin : public ISharedInterface
{
public:
    virtual std::weak_ptr<ILogBook> getLogBook() = 0;
};
