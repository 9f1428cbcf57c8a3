#pragma once

#include "host/sensors/SensorManager.h"
#include "platform/nmea/NmeaDataBase.h"
#include "platform/support/Clock.h"
#include "support/EventRecorder.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

namespace test {

using namespace qorvanta::sensors;
using seacommon::nmea::finishSentence;

inline std::string fixAt(double latitude, double longitude)
{
    return finishSentence("$GPGLL," + seacommon::nmea::formatPosition(latitude, longitude) + ",120000,A,A");
}

/// An open sensor manager in a folder of its own; "a" and "b" are sources without a port.
class SensorRig
{
public:
    explicit SensorRig(const QStringList &sources = {"a", "b"}, const QString &setup = "{}") : m_sources(sources)
    {
        writeFile(folder.filePath("sensors.json"), setup.toUtf8());
        restart();
    }
    ~SensorRig() { support::Clock::reset(); }

    void restart()
    {
        manager.reset();
        manager.emplace(events.dispatcher(),
                        host::SensorManager::Options{folder.filePath("sensors.json"), folder.path(), m_sources});
        manager->open();
    }

    void feed(const std::string &text, const std::string &source = "a")
    {
        manager->receive(source, text.find('*') == std::string::npos ? finishSentence(text) : text);
    }

    /// The records of that class since the last call, which forgets all others; `lastSensor` sent the last one.
    template <class Record>
    std::vector<Record> take()
    {
        std::vector<Record> records;
        for (const auto &event : events.take<SensorDataEvent>(Events::SensorData)) {
            if (const auto *record = dynamic_cast<const Record *>(event.data.get())) {
                records.push_back(*record);
                lastSensor = event.sensorName;
            }
        }
        return records;
    }

    /// Throws, which fails the test, when there is none.
    template <class Record>
    Record last()
    {
        const auto records = take<Record>();
        return records.at(records.size() - 1);
    }

    template <class Record>
    Record decode(const std::string &text)
    {
        take<Record>();
        feed(text);
        return last<Record>();
    }

    QTemporaryDir folder;
    EventRecorder events;
    std::optional<host::SensorManager> manager;
    std::string lastSensor;

private:
    QStringList m_sources;
};

} // namespace test
