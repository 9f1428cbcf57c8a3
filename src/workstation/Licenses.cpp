/*
 * Keeps a sorted snapshot of the folder's files, not their contents: the position of a title is
 * the index that `text` expects, and a text is read from disk each time it is asked for.
 */
#include "workstation/Licenses.h"

#include "platform/support/AtomicFile.h"

#include <QDir>

namespace qorvanta::ecs::gui {

bool Licenses::loadLicenses(const QString &folder)
{
    const QDir directory(folder);
    m_files = directory.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    emit loaded();
    // Judged after the list was replaced, so a failed load also drops the earlier texts.
    return directory.exists() && directory.isReadable();
}

QStringList Licenses::titles() const
{
    QStringList titles;
    // Only the last suffix goes: "a.b.txt" becomes "a.b".
    for (const QFileInfo &file : m_files)
        titles << file.completeBaseName();
    return titles;
}

QString Licenses::text(int index) const
{
    if (index < 0 || index >= m_files.size())
        return {};
    return QString::fromUtf8(support::readFile(m_files[index].filePath()).value_or(QByteArray()));
}

} // namespace qorvanta::ecs::gui
