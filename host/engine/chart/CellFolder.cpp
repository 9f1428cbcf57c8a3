#include "host/engine/chart/CellFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QSet>

namespace host {

std::vector<FoundCell> findCells(const QString &path)
{
    if (QFileInfo(path).isFile())
        return {{path, updateFilesOf(path)}};

    QMap<QString, QStringList> filesByCell;
    for (QDirIterator files(path, {"*.[0-9][0-9][0-9]"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        filesByCell[files.fileInfo().completeBaseName()] << file;
    }

    std::vector<FoundCell> cells;
    for (QStringList &files : filesByCell) {
        files.sort();
        FoundCell cell;
        for (const QString &file : std::as_const(files)) {
            if (file.endsWith(".000"))
                cell.basePath = file;
            else
                cell.updatePaths << file;
        }
        if (!cell.basePath.isEmpty())
            cells.push_back(std::move(cell));
    }
    return cells;
}

QString fingerprintOf(const QString &basePath, QStringList updatePaths)
{
    updatePaths.sort();
    updatePaths.removeDuplicates();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &path : updatePaths << basePath) {
        const QFileInfo file(path);
        const qint64 modifiedMs = file.lastModified().toMSecsSinceEpoch();
        hash.addData(QStringLiteral("%1 %2 %3;").arg(file.size()).arg(modifiedMs).arg(file.fileName()).toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

QStringList referencedFiles(const Cell &cell, const QStringList &folders)
{
    QSet<QString> names;
    for (const Feature &feature : cell.features()) {
        for (const AttributeCode code : {AttributeCode::TXTDSC, AttributeCode::NTXTDS, AttributeCode::PICREP}) {
            if (feature.has(code))
                names << feature.text(code).toUpper();
        }
    }

    // Names are matched against what is there, so that none can lead out of the folders.
    QStringList found;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            if (names.contains(file.fileName().toUpper()))
                found << file.filePath();
        }
    }
    return found;
}

} // namespace host
