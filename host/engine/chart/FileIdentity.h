#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace host {

/// What an S-57 base or update file says of itself in its first record.
struct FileIdentity {
    QString name;    ///< with its suffix
    int edition = 0; ///< 0 in an update that cancels the cell
    int updateNumber = 0;
    QDate issueDate;
    QString comment = {};
};

/// Nothing when the file is no S-57 file, is cut short or is structurally damaged.
std::optional<FileIdentity> identify(const QByteArray &file);

} // namespace host
