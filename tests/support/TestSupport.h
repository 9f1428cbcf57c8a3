#pragma once

#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QVariant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Lets GoogleTest show Qt's values.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);

namespace test {

/// Generous, because it only runs out when a test fails, and machines can be busy.
inline constexpr int kPatienceMs = 30'000;

/// Runs the event loop until the condition holds. False when it never did.
[[nodiscard]] bool waitFor(const std::function<bool()> &condition, int timeoutMs = kPatienceMs);

/// Runs the event loop until no background job is running and what they queued has been delivered.
void settle();

/// A path in the source tree.
QString sourcePath(const QString &relativePath);

/// A path in the real-world test data: HALCYRA_TEST_DATA, or ../shared/data beside the source tree.
QString dataPath(const QString &relativePath);

/// A program of this build.
QString programPath(const QString &name);

quint16 freeUdpPort();

/// Whether this build runs under the address sanitizer, several times slower: whether something keeps up with a
/// source in real time says nothing there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALCYRA_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(HALCYRA_TEST_SANITIZED)
inline constexpr bool kIsSanitized = true;
#else
inline constexpr bool kIsSanitized = false;
#endif

/// Writes a file, creating its folder.
void writeFile(const QString &path, const QByteArray &content);
/// Empty when it cannot be read.
QByteArray readFile(const QString &path);

/// Files by their paths, with "/" between the steps.
using Files = QMap<QString, QByteArray>;
/// A ZIP archive of the files, in the order of their paths.
QByteArray zipOf(const Files &files);

/// Gives an environment variable a value for the length of a scope.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QString &value);
    ~ScopedVariable();

private:
    const char *m_name;
    QByteArray m_previous;
};

/// Root reads every file whatever its permissions say. This takes that power from the calling thread while it lives,
/// so that a file without read permission cannot be read there either. Nothing to do for anyone else.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();

private:
    std::uint32_t m_saved[6] = {};
};

/// One way a stored file cannot be read: what lies on disk, whether it is locked against reading, and the start of what
/// the program says of it.
struct UnreadableFile {
    QByteArray content;
    bool isLocked;
    QString problem;
};

/// The ways a file whose good content is given cannot be read: locked against reading, cut in half, and past its size
/// limit. Each problem is the wording with its reason in place of "%1"; a damaged file's ends where the reader's own
/// account of the damage would begin.
std::vector<UnreadableFile> unreadableFiles(const QByteArray &good, int limitMb, const QString &wording = "%1");

/// Writes a case's content to the path. While this lives, a locked one cannot be read on the calling thread, by root
/// either; afterwards it can, so that what was kept can be compared.
class UnreadableOnDisk
{
public:
    UnreadableOnDisk(const QString &path, const QByteArray &content, bool isLocked);
    ~UnreadableOnDisk();

private:
    QString m_path;
    std::optional<WithoutPermissionOverride> m_asAnyone;
};

/// To be called before the QApplication is created: keeps the process away from the machine's buses, sound and caches.
void isolateProcess();

} // namespace test

/// Skips the test, saying so, where that part of the real-world data is absent.
#define REQUIRE_DATA(relativePath)                                                                                     \
    if (!QFileInfo::exists(test::dataPath(relativePath)))                                                              \
    GTEST_SKIP() << "real-world test data is absent: " << qPrintable(test::dataPath(relativePath))
