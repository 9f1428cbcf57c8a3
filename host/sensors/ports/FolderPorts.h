#pragma once

#include "host/sensors/ports/Port.h"

#include <QDir>
#include <QFileSystemWatcher>

class QJsonObject;

namespace host {

/// An output that is a folder, such as a voyage data recorder's share. Files are copied into it, with their header
/// beside them; sentences are appended to one file.
class FolderOutput : public Port
{
public:
    explicit FolderOutput(const QString &path) : m_folder(path) {}

    bool write(const Message &message) override;

private:
    void ensureOpen() override;

    const QDir m_folder;
};

/// Carries files and sentences between stations through a folder that they share. Each station has a mailbox there,
/// named after its SFI, and each message is one JSON file in the receiver's mailbox.
class ExchangePort : public Port
{
public:
    ExchangePort(const QString &path, Station station);

    bool write(const Message &message) override;

private:
    void ensureOpen() override;
    void collect();
    void deliver(const QJsonObject &letter);

    const QDir m_folder;
    const Station m_station;
    const QString m_mailbox;
    QFileSystemWatcher m_watcher;
};

} // namespace host
