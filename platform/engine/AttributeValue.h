#pragma once

#include <QVariant>

/// Reads an attribute of a chart object or cell as a T. A value that does not convert gives T(); when there is no
/// value, or the read throws, the result is false and `value` is untouched.
template <class T, class Holder, class Code>
bool readAttributeAs(const Holder &holder, Code code, T &value)
{
    try {
        QVariant held;
        if (!holder.getAttributeValue(code, held))
            return false;
        value = held.value<T>();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
