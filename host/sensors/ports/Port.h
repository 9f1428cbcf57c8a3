#pragma once

#include "host/sensors/SensorSetup.h"

#include <QObject>

#include <functional>
#include <string_view>

namespace host {

/// One connection to the outside. It lives on the ports' thread, and keeps trying when it fails.
class Port : public QObject
{
    Q_OBJECT

public:
    /// What a port tells its owner, on the ports' thread.
    struct Listener {
        /// False while the owner holds as many lines of a recording as it can: the recording is read no further until
        /// `resume`. A live port reads on whatever it says.
        std::function<bool(std::string_view line, const qorvanta::sensors::MEIProperties &)> onLine;
        std::function<void(const qorvanta::sensors::BinaryFileData &)> onFile;
        /// Called when the state changes; the problem is empty while the port works.
        std::function<void(const QString &problem)> onStatus;
        /// The system dropped so many datagrams that came to the port before it could read them.
        std::function<void(std::uint64_t count)> onUnread;
    };

    struct Message {
        std::string data; ///< a sentence, or the path of a file
        bool isFile = false;
        std::vector<std::string> destinations;
        std::vector<std::string> headerLines;
        std::string contentType;
        std::string blockReference;
        std::uint32_t blockId = 0;
    };

    /// What a port needs to know of its own station.
    struct Station {
        std::string sfi;
        QString receivedFolder;
    };

    /// Makes the port for the address and opens it.
    static void open(const PortAddress &address, const Station &station, Listener listener, QObject *parent,
                     const QString &name);

    /// False when the message did not go out.
    virtual bool write(const Message &) { return false; }
    /// The owner has room for a recording's lines again.
    virtual void resume() {}

protected:
    Port() = default;

    /// Opens the port unless it is open; called at the start and then every few seconds.
    virtual void ensureOpen() = 0;
    void setStatus(const QString &problem);
    const Listener &listener() const { return m_listener; }

private:
    void timerEvent(QTimerEvent *) override { ensureOpen(); }

    Listener m_listener;
    std::optional<QString> m_problem;
};

} // namespace host
