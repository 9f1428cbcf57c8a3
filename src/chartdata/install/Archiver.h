#pragma once

#include <string>
#include <vector>

/// Looks into archives of any format that libarchive reads. Any thread.
class Archiver
{
public:
    /// Appends the names of the regular files, in the archive's order. Gives libarchive's status, negative on failure.
    int listArchive(const std::wstring &path, std::vector<std::wstring> &entries) const;
};
