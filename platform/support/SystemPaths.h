#pragma once

#include <QString>

namespace support {

inline constexpr const char *kSysrootVariable = "HALCYRA_SYSROOT";
inline constexpr const char *kMediaRootVariable = "HALCYRA_MEDIA_ROOT";

/// Where a fixed absolute path such as "/opt/..." really lies: below HALCYRA_SYSROOT when that is set.
QString systemPath(const QString &absolutePath);

/// The folder that holds the removable media: HALCYRA_MEDIA_ROOT, or "/media".
QString mediaRoot();

/// True when the media root was chosen, so that each of its sub-folders counts as a medium, mounted or not.
bool mediaAreFolders();

} // namespace support
