/*
 * Translates radar settings between number and name through Qt's meta-object, without a table of
 * its own.
 */
#include "platform/radar/RadarKeys.h"

#include <QMetaEnum>

// An enumerator added or removed ahead of either number stops the build.
static_assert(RadarKeys::RPU_REG_FIRST == 1134 && RadarKeys::LAST_PARAM == 1279, "the numbers must not shift");

QString RadarKeys::key(int setting)
{
    return QMetaEnum::fromType<E_RadarSettings>().valueToKey(setting);
}

std::optional<RadarKeys::E_RadarSettings> RadarKeys::keyNamed(const QString &name)
{
    bool known = false;
    const int number = QMetaEnum::fromType<E_RadarSettings>().keyToValue(name.toLatin1(), &known);
    // The flag decides, since the number alone cannot tell an unknown name.
    return known ? std::optional(E_RadarSettings(number)) : std::nullopt;
}
