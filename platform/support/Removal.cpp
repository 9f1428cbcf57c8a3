#include "platform/support/Removal.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace support {

bool removeTree(const QString &path)
{
    if (path.isEmpty())
        return false;
    // remove_all looks at each entry without following it, so a link is unlinked, never entered.
    std::error_code error;
    const std::filesystem::path native(QFile::encodeName(path).toStdString());
    std::filesystem::remove_all(native, error);
    return !error && !std::filesystem::exists(std::filesystem::symlink_status(native));
}

} // namespace support
