#pragma once

#include <functional>
#include <string>
#include <vector>

/// Looks into archives of any format that libarchive reads. Any thread.
class Archiver
{
public:
    /// Appends the names of the regular files, in the archive's order. Gives libarchive's status, negative on failure.
    int listArchive(const std::wstring &path, std::vector<std::wstring> &entries) const;
    /// Hands over the names one by one, as they are read, until `visit` answers false.
    int listArchive(const std::wstring &path, const std::function<bool(const std::wstring &)> &visit) const;
};
