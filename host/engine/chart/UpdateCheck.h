#pragma once

#include "host/engine/chart/Iso8211.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace host {

/// Follows a cell from its base file through its updates, and tells of each update whether GDAL can be given it: GDAL
/// applies what an update says to the records it names, with the counts and places it gives, and would read or write
/// past the fields it is told to change where these do not fit. So an update passes only when every instruction fits
/// the cell as the updates before have left it, in the field layouts that S-57 gives. Any thread; one cell at a time.
class UpdateCheck
{
public:
    /// `records` are those of `base` when they have been taken apart already.
    explicit UpdateCheck(const QByteArray &base, std::optional<std::vector<iso8211::Record>> records = {});
    ~UpdateCheck();
    UpdateCheck(const UpdateCheck &) = delete;
    UpdateCheck &operator=(const UpdateCheck &) = delete;

    /// Why the update must not be applied, as the end of a sentence that names its file; nothing when it may. One
    /// that passes is taken in, so that the next is checked against the cell as this one leaves it.
    QString faultOf(const QByteArray &update);
    /// What the updates checked so far do that S-57 does not allow, though GDAL reads past it, each put as a fault is.
    QStringList takeWarnings();

private:
    struct State;
    std::unique_ptr<State> m_state;
    QStringList m_warnings;
};

} // namespace host
