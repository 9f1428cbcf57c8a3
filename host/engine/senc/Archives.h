#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

/// Reading of ZIP, tar and the other archives that charts come in. Everything blocks; any thread.
namespace host::archives {

/// True for a relative path that cannot lead out of the folder it is joined to. Either slash separates.
bool staysInside(const QString &path);

/// Writes the regular files of an archive below an empty folder. Gives the reason for a failure, or nothing. A stop
/// asked for ends it between two entries.
QString unpack(const QString &archivePath, const QString &folder, const std::stop_token &stop = {});

/// The first regular file of an archive in memory.
std::optional<QByteArray> firstMember(const QByteArray &archive);

/// A small file, or a member of an archive when the path leads into one: "charts.zip/PERMIT.TXT".
std::optional<QByteArray> readFileOrMember(const QString &path);

} // namespace host::archives
