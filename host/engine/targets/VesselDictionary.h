#pragma once

#include "platform/targets/IVesselDictionary.h"

namespace host {

/// The English names of target attributes, and the meanings of the codes of ITU-R M.1371 and IALA R0126.
class VesselDictionary : public IVesselDictionary
{
public:
    bool describeAttribute(TargetAttribute id, QString &name, UnitKind &unit) const override;
    bool valueText(TargetAttribute id, int value, QString &text) const override;
};

} // namespace host
