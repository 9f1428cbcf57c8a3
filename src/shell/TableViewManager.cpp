/*
 * Stores the column widths of each table in a JSON file of its own, named after the table, in a
 * folder of the current user's directory. Reading and writing are linked by a set of paths: a file
 * that could not be read is entered there, and later changes are not written over it. A table
 * without usable widths gets an empty list.
 */
#include "shell/TableViewManager.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/StoredFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorvanta::ecs::gui {
namespace {

const QString kWidthsKey = QStringLiteral("columnWidths");

/// Ends with a separator; empty while the application has no settings.
QString widthsFolder()
{
    const auto *settings = app().GetSettings();
    if (!settings)
        return {};
    return settings->getCurrentUserDir() + TableViewManager::kTableViewSettingsFolder + QDir::separator();
}

} // namespace

QVector<int> TableViewManager::getColumnsWidth(const QString &tableIdentifier)
{
    const QString folder = widthsFolder();
    // A folder that does not exist yet only means that no widths were ever saved, so nothing is
    // logged.
    if (folder.isEmpty() || !QDir(folder).exists())
        return {};

    const QString path = folder + tableIdentifier + ".json";
    const support::StoredFile file = support::StoredFile::readJson(path);
    if (file.isUnreadable()) {
        if (file.isDamaged)
            ECS_ERROR << "Неверный JSON формат в файле:" << path;
        else
            ECS_ERROR << "Не удалось открыть файл для чтения:" << path;
        m_keptFiles.insert(path);
    } else {
        // Read once more by a table shown later, the file takes changes again.
        m_keptFiles.remove(path);
    }
    reportKeptFile(path, file,
                   tr("the columns have their standard widths, and a change is not saved until it can be read"));
    if (file.isAbsent || file.isUnreadable())
        return {};
    // An empty file holds nothing to keep, but is no document either.
    const auto document = QJsonDocument::fromJson(file.content);
    ECS_REQUIRE(!document.isNull(), "Неверный JSON формат в файле:" << path, return {});
    const QJsonValue stored = document.object().value(kWidthsKey);
    ECS_REQUIRE(stored.isArray(), "Файл не содержит данных о ширине столбцов", return {});

    QVector<int> widths;
    for (const QJsonValue width : stored.toArray()) {
        // Entries that are no numbers are left out, and a number that is not whole becomes 0:
        // [120, "x", 80.5] gives 120 and 0.
        if (width.isDouble())
            widths.append(width.toInt(0));
    }
    return widths;
}

void TableViewManager::setColumnsWidth(const QString &tableIdentifier, const QVector<int> &vec)
{
    const QString folder = widthsFolder();
    if (folder.isEmpty())
        return;
    // Creates just the last level, so the user's directory must exist already. When the folder is
    // there, the call changes nothing, and its result is not needed.
    QDir().mkdir(folder);

    QJsonArray widths;
    for (const int width : vec)
        widths.append(width);
    const QJsonDocument document(QJsonObject{{kWidthsKey, widths}, {"version", "1.0"}});
    const QString path = folder + tableIdentifier + ".json";
    // The path must be put together exactly as in getColumnsWidth(), since the set compares plain
    // text. A difference in spelling would let the kept file be overwritten.
    if (m_keptFiles.contains(path))
        return;
    const auto written = support::writeStoredFile(path, document.toJson(QJsonDocument::Indented));
    reportWrite(DataStore::Settings, path, written);
    if (!written)
        ECS_ERROR << "Не удалось открыть файл для записи:" << path;
}

} // namespace qorvanta::ecs::gui
