#pragma once

#include "host/engine/chart/Iso8211.h"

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
    qint64 countedFeatureRecords = 0; ///< as the data set structure field gives them
    qint64 featureRecords = 0;        ///< as the file holds them
};

/// Nothing when the file is no S-57 file, is cut short within a record or is structurally damaged. One cut between two
/// records holds fewer feature records than it counts.
std::optional<FileIdentity> identify(const QByteArray &file);
/// The same of a file whose records have been taken apart already.
std::optional<FileIdentity> identify(const QByteArray &file, const std::vector<iso8211::Record> &records);

/// Why a file is not one of the cell that its name gives, or nothing. A cell goes by the name it holds, so that a
/// renamed copy can never take the place of the cell whose name it was given.
QString nameMismatchOf(const FileIdentity &identity, const QString &fileName);

} // namespace host
