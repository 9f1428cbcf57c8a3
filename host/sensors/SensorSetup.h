#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QByteArray>
#include <QJsonArray>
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
    /// Where a receiver that nobody configured ranks among those of its port and kind, from 0; kept over a restart.
    std::optional<unsigned> rank{};
};

/// Receivers of one type that a port may carry, told apart by their TAG source, unless the setup names them.
constexpr unsigned kMostTagSources = 8;
/// How long a sensor may be silent before it is lost, unless it gives a timeout of its own.
constexpr std::int64_t kMeasurementTimeoutMs = 10'000;

/// The content of sensors.json; see docs/sensors.md.
struct SensorsFile {
    /// Keeps whatever is sound and names the rest in `problems`. The host's own list of what it heard also names
    /// sources that are no ports, as they get their lines from within.
    static SensorsFile parse(const QByteArray &json, bool isOwnList = false);
    /// A file with the id, type, source, TAG source and rank of each sensor, and the entries that were left out as
    /// they were.
    static QByteArray toJson(const std::vector<SensorSetup> &sensors, const QJsonArray &leftOut = {});

    std::string sfi = "EI0001";
    std::vector<std::string> sources; ///< whose sensors are listed as their data arrives
    std::vector<SensorSetup> sensors;
    QJsonArray leftOut; ///< the sensors' entries that are named in `problems`
    QStringList problems;
};

/// Letters and digits only, since an SFI names a folder.
bool isValidSfi(const std::string &sfi);
/// What the id of a sensor that nobody configured starts with, such as "GPS".
std::string idStem(qorvanta::sensors::SensorType type);
/// What sensors.json calls the type, such as "position".
std::string typeName(qorvanta::sensors::SensorType type);
/// Whether the receivers of this type that share a port are told apart by their TAG source, as one is used and the
/// others stand by. Targets and messages are taken from every receiver alike, and a coast feed names a station of its
/// own in nearly every sentence.
bool isToldApartByTag(qorvanta::sensors::SensorType type);

} // namespace host
