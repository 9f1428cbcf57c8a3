#pragma once

#include "platform/engine/SencRecords.h"

#include <map>
#include <optional>

namespace host {

/// A base or update file that is offered for installation.
struct OfferedFile {
    QString name;
    QString path; ///< empty when a catalogue lists the file and it is not there
    QString signaturePath = {};
    std::optional<quint32> checksum = {}; ///< of the plain file, when a catalogue gives one

    /// 0 for a base file.
    int number() const { return name.right(3).toInt(); }
};

struct OfferedCell {
    std::vector<OfferedFile> files;
    QStringList damagedAttachments; ///< texts and pictures beside the files that fail their checksum
};

/// The cells below a folder: those that the catalogues of its exchange sets list, and the loose ones outside them.
struct ChartSource {
    std::map<QString, OfferedCell> cells;
    QString error;                ///< why none of it may be installed
    QStringList absentFiles = {}; ///< besides the cells' own files, those that a catalogue lists and the set lacks

    /// The cells below a folder, or the one cell of a base file with its updates. A cell that lies in an exchange set
    /// is offered as that set offers it. Blocks; any thread.
    static ChartSource read(const QString &path);
    /// Whether the file is named as a base or update file of a cell.
    static bool isChartFile(const QString &path);
    /// A quick look at one folder: whether it is the root of an exchange set, or holds loose cells.
    static std::optional<ChartSourceInfo> probe(const QString &folder);
};

/// Tells an encrypted chart file from a plain one, even a damaged one, by its first bytes.
bool looksEncrypted(const QByteArray &chartFile);

} // namespace host
