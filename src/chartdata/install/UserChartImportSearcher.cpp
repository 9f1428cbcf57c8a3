/*
 * Walks the media root with its subfolders and emits each file whose name contains ".db3" in any
 * case, leaving out paths under "/mmcblk", until m_running turns false.
 */
#include "chartdata/install/UserChartImportSearcher.h"

#include "core/Log.h"
#include "platform/support/SystemPaths.h"

#include <QDirIterator>

namespace qorvanta::ecs::gui {

void UserChartImportSearcher::search()
{
    try {
        const QString root = support::mediaRoot();
        const QString memoryCards = root + "/mmcblk";
        for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); m_running && files.hasNext();) {
            if (!files.next().contains(memoryCards) && files.fileName().contains(".db3", Qt::CaseInsensitive))
                emit resultFound(files.fileInfo().absoluteFilePath());
        }
    } catch (const std::exception &error) {
        ECS_ERROR << error.what();
    }
    // Also reached after a stop or a caught exception, so listeners can wait for it.
    emit searchFinished();
}

} // namespace qorvanta::ecs::gui
