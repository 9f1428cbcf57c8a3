#pragma once

#include "platform/engine/ITarget.h"

namespace qorvanta::ecs::gui {

/// A target as it was at a refresh of the table, so that its figures hold still while the rows are sorted and read.
struct TargetRow {
    enum Role {
        NameRole = Qt::UserRole + 1,
        CallSignRole,
        DistRole,
        BrgRole,
        CpaRole,
        TcpaRole,
        TcpaDoubleRole,
        CogRole,
        SogRole,
        HdgRole,
        LatRole,
        LonRole,
        SourceRole,
        IndexRole,
        HasDetailedInfoRole,
        NumberRole,
        HasUnreadMessageRole,
    };

    TargetRow(ITargetSP source, int index);

    static QHash<int, QByteArray> roleNames();
    QVariant value(int role) const;

    ITargetSP target;
    int index;
    /// Invalid when the target does not carry it.
    QVariant name, callSign, distance, bearing, cog, sog, heading, number;
    double cpaNm;
    double tcpaMinutes;
    bool hasUnreadMessage;
    QGeoCoordinate position;
    bool hasPosition;
};

} // namespace qorvanta::ecs::gui
