#pragma once

#include <QByteArrayList>
#include <QStringList>

namespace fuzz {

/// One reader of outside bytes.
struct Fuzzer {
    const char *name;
    /// Well-formed inputs to start from.
    QByteArrayList (*seeds)();
    void (*consume)(const QByteArray &input);
};

/// Defining one adds the fuzzer to the program.
struct Registration {
    explicit Registration(const Fuzzer &fuzzer);
};

/// A path in a folder that lives as long as the process.
QString scratchPath(const QString &name);
/// Puts the input into a scratch file, for readers that take a path.
QString scratchFile(const QString &name, const QByteArray &content);

/// The beginnings of those files of the real-world data that match. Without them a fuzzer would fuzz next to nothing
/// and still seem to pass, so where none match, as where the data is absent, the program ends with an error that says
/// so.
QByteArrayList realSamples(const QString &folder, const QStringList &patterns);
/// The path of a file of the real-world data; where it is absent, the program ends with an error that says so.
QString realFile(const QString &relativePath);

} // namespace fuzz
