#pragma once

#include <QHash>
#include <QMetaEnum>

namespace qorvanta::ecs {

/// The role names of a model whose Q_ENUM spells each role as the pages do.
template <class Role>
QHash<int, QByteArray> roleNamesOf()
{
    const QMetaEnum roles = QMetaEnum::fromType<Role>();
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles.keyCount(); ++i)
        names.insert(roles.value(i), roles.key(i));
    return names;
}

} // namespace qorvanta::ecs
