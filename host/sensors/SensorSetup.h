#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace host {

/// Where sentences come from or go to, as written after `--nmea` and in sensors.json.
struct PortAddress {
    enum class Kind {
        UdpListen, ///< udp:PORT
        UdpSend,   ///< udp:ADDRESS:PORT
        Tcp,       ///< tcp:HOST:PORT
        Serial,    ///< serial:DEVICE:BAUD
        Replay,    ///< file:PATH
        Folder,    ///< folder:PATH
        Exchange,  ///< exchange:PATH
    };

    static std::optional<PortAddress> parse(const QString &text);
    bool canRead() const { return kind != Kind::UdpSend && kind != Kind::Folder; }
    bool canWrite() const { return kind != Kind::UdpListen && kind != Kind::Replay; }
    bool carriesFiles() const { return kind == Kind::Folder || kind == Kind::Exchange; }

    Kind kind = Kind::UdpListen;
    QString place;  ///< the host, device or path
    int number = 0; ///< the port or baud rate
};

struct SensorSetup {
    qorvanta::sensors::SensorConfig config{};
    std::string source{}; ///< empty for a sensor that is only written to
    std::string output{}; ///< empty for one that is only read
    std::optional<std::int64_t> timeoutMs{};
    /// The TAG source (`s:`) whose sentences it takes, empty for those without one; none: all of its source.
    std::optional<std::string> tagSource{};
};

/// The content of sensors.json; see docs/sensors.md.
struct SensorsFile {
    /// Keeps whatever is sound and names the rest in `problems`.
    static SensorsFile parse(const QByteArray &json);
    /// A file with the id, type and source of each sensor.
    static QByteArray toJson(const std::vector<SensorSetup> &sensors);

    std::string sfi = "EI0001";
    std::vector<std::string> sources; ///< whose sensors are listed as their data arrives
    std::vector<SensorSetup> sensors;
    QStringList problems;
};

/// Letters and digits only, since an SFI names a folder.
bool isValidSfi(const std::string &sfi);
/// What the id of a sensor that nobody configured starts with, such as "GPS".
std::string idStem(qorvanta::sensors::SensorType type);
/// Whether the receivers of this type that share a port are told apart by their TAG source, as one is used and the
/// others stand by. Targets and messages are taken from every receiver alike, and a coast feed names a station of its
/// own in nearly every sentence.
bool isToldApartByTag(qorvanta::sensors::SensorType type);

} // namespace host
