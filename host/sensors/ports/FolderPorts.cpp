/*
 * Sends messages by writing into folders. `FolderOutput` copies files and appends sentences to a
 * log, while `ExchangePort` packs either into a JSON letter for the mailbox of each receiver.
 * Incoming letters go from `collect`, which empties the own mailbox, to `deliver`, which hands
 * them to the listener. Regular calls of `ensureOpen` renew the status and pick up letters that no
 * change signal announced.
 */
#include "host/sensors/ports/FolderPorts.h"

#include "platform/support/AtomicFile.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <numeric>

namespace host {

using qorvanta::sensors::MEIProperty;

namespace {

// Compared with the whole letter, not the file in it: Base64 turns 3 bytes into 4, so a file has
// to stay a little under 24 MiB.
constexpr qint64 kLargestLetterBytes = 32 * 1024 * 1024;

} // namespace

void FolderOutput::ensureOpen()
{
    // It is never created here: a share that is not mounted must fail, not fill the local disk.
    setStatus(m_folder.exists() ? QString() : "No such folder");
}

bool FolderOutput::write(const Message &message)
{
    if (!message.isFile) {
        QFile log(m_folder.filePath("sentences.nmea"));
        return log.open(QIODevice::Append) && log.write(QByteArray::fromStdString(message.data)) > 0 && log.flush();
    }

    const QString source = QString::fromStdString(message.data);
    const QString copy = m_folder.filePath(QFileInfo(source).fileName());
    const std::string header = std::accumulate(message.headerLines.begin(), message.headerLines.end(), std::string());
    // The header lines are joined without separators, so each must bring its own line end. The
    // header is written only once the copy has succeeded.
    return support::copyFile(source, copy) &&
           (header.empty() || support::writeFile(copy + ".header", QByteArray::fromStdString(header)));
}

ExchangePort::ExchangePort(const QString &path, Station station)
    : m_folder(path), m_station(std::move(station)), m_mailbox(m_folder.filePath(QString::fromStdString(m_station.sfi)))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ExchangePort::collect);
}

void ExchangePort::ensureOpen()
{
    if (!QDir().mkpath(m_mailbox) || !QDir().mkpath(m_station.receivedFolder)) {
        setStatus("The mailbox cannot be made");
        return;
    }
    // The watcher drops a folder that is deleted, so a mailbox that was made anew above is watched
    // again here.
    if (m_watcher.directories().isEmpty())
        m_watcher.addPath(m_mailbox);
    // Cleared before collecting, so that a problem reported by `deliver` stands until the next
    // call instead of being wiped at once.
    setStatus({});
    collect(); // a network share reports no changes
}

bool ExchangePort::write(const Message &message)
{
    QJsonObject letter{{"from", m_station.sfi.c_str()}};
    if (message.isFile) {
        const auto content = support::readFile(QString::fromStdString(message.data));
        if (!content)
            return false;
        letter["file"] = QString::fromLatin1(content->toBase64());
        letter["contentType"] = message.contentType.c_str();
        letter["blockId"] = qint64(message.blockId);
    } else {
        letter["sentence"] = message.data.c_str();
        letter["blockReference"] = message.blockReference.c_str();
    }

    // Mailboxes are read in the order of the names, and a file must arrive before the sentence about it.
    const QString name = QString("%1-%2-%3.json")
                             .arg(m_station.sfi.c_str())
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(message.blockId, 10, 10, QChar('0'));
    const QByteArray json = QJsonDocument(letter).toJson(QJsonDocument::Compact);
    bool reachedAll = !message.destinations.empty() && json.size() <= kLargestLetterBytes;
    // `&=` does not stop at a failure: the remaining stations still get the letter, though the
    // result is false. The SFI is checked before it becomes part of a path.
    for (const std::string &sfi : message.destinations)
        reachedAll &= isValidSfi(sfi) && support::writeFile(m_folder.filePath(sfi.c_str()) + '/' + name, json);
    return reachedAll;
}

void ExchangePort::collect()
{
    for (const QFileInfo &file :
         QDir(m_mailbox).entryInfoList({"*.json"}, QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        const auto json = file.size() <= kLargestLetterBytes ? support::readFile(file.filePath()) : std::nullopt;
        // Removed first, and delivered only if that worked, or a letter that cannot be deleted
        // would arrive again at each call. One that is too large or unreadable is removed
        // undelivered.
        if (QFile::remove(file.filePath()) && json)
            deliver(QJsonDocument::fromJson(*json).object());
    }
}

void ExchangePort::deliver(const QJsonObject &letter)
{
    const auto text = [&](const char *key) { return letter[key].toString().toStdString(); };
    if (!isValidSfi(text("from")))
        return;
    qorvanta::sensors::MEIProperties properties{{MEIProperty::SourceSfi, text("from")}};

    if (letter.contains("sentence")) {
        properties[MEIProperty::BlockReference] = text("blockReference");
        listener().onLine(text("sentence"), properties);
    } else if (letter.contains("file")) {
        // The name is ours: nothing that the sender wrote may choose a path.
        const QString path = m_station.receivedFolder + '/' + QUuid::createUuid().toString(QUuid::Id128);
        properties[MEIProperty::ContentType] = text("contentType");
        // Read through the variant because `toInt` would give 0 for an id beyond a signed int,
        // such as 3000000000.
        properties[MEIProperty::BlockId] = std::uint32_t(letter["blockId"].toVariant().toUInt());
        if (const auto written = support::writeFile(path, QByteArray::fromBase64(letter["file"].toString().toLatin1())))
            listener().onFile({path.toStdString(), properties});
        else
            setStatus(written.error);
    }
}

} // namespace host
