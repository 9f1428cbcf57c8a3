#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

namespace support {

/// Equality under which a missing value (NaN) equals itself.
template <class T>
bool sameValue(const T &a, const T &b)
{
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

/// Stores a property's value and, when it differs from the old one, emits the signal, with the value if it takes one.
/// True when it changed.
template <class Owner, class T, class Signal>
bool setAndNotify(Owner *owner, T &member, std::type_identity_t<T> value, Signal signal)
{
    if (sameValue(member, value))
        return false;
    member = std::move(value);
    if constexpr (std::is_invocable_v<Signal, Owner *, const T &>)
        (owner->*signal)(member);
    else
        (owner->*signal)();
    return true;
}

} // namespace support
