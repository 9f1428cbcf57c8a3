/*
 * Ties the logbook's store and recorder to the host's events. Sensor, alert and depth-selection
 * events are passed to the recorder, while write reports and the recorder's texts on lost records
 * are posted as events. Raw sentences take another path, a direct callback that start() sets and
 * stop() clears.
 */
#include "host/stores/logbook/LogbookService.h"

#include "host/sensors/SensorManager.h"

namespace host {

using namespace qorvanta;

LogbookService::LogbookService(Context &context)
    : Service(context),
      m_writes(std::make_shared<WriteReport>(DataStore::Logbook,
                                             [this](Events id, std::any payload) { post(id, std::move(payload)); })),
      m_store(std::make_shared<LogbookStore>(context.home().dataDir() + "/logbook.db", m_writes->observer())),
      m_recorder(m_store, [this](const std::string &text) {
          post(Events::StoreWrites, StoreWrites{.store = DataStore::Logbook,
                                                .error = text,
                                                .source = "logbook records given way",
                                                .isStandalone = true});
      })
{
    on<sensors::SensorDataEvent>(Events::SensorData, [this](const auto &event) { m_recorder.onSensorData(event); });
    on<bam::AlertEventInfo>(Events::AlertChanged, [this](const auto &event) { m_recorder.onAlertChanged(event); });
    on<int>(Events::DepthSentenceSelected, [this](int sentence) { m_recorder.selectDepthSentence(sentence); });
}

void LogbookService::start()
{
    // Without a SensorManager no raw sentences arrive, but the subscriptions made in the
    // constructor still feed the recorder.
    if (const auto sensors = context().find<SensorManager>())
        sensors->setRawDataObserver(std::bind_front(&LogbookRecorder::addSentence, &m_recorder));
}

// The callback holds a bare pointer to m_recorder, so it has to be cleared before this service is
// destroyed.
void LogbookService::stop()
{
    if (const auto sensors = context().find<SensorManager>())
        sensors->setRawDataObserver(nullptr);
}

} // namespace host
