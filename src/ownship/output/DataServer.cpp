/*
 * Runs a one-second tick that serves the voyage data recorder and, at long intervals, the AIS
 * outputs, and sends alert sentences, AIS texts and operator activity on request. Each sender asks
 * the application for the sensor manager anew and gives up if there is none. Apart from AIS texts,
 * which go to the sensor named by the caller, data goes to the active outputs of the matching
 * type. A message number of zero from writeData counts as a failed write.
 */
#include "ownship/output/DataServer.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/output/AisSentences.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "platform/support/Clock.h"
#include "platform/support/Notify.h"

#include <QEvent>

namespace qorvanta::ecs {

using namespace seacommon::nmea::data;
using sensors::SensorType;
namespace Clock = support::Clock;

namespace {

constexpr int kTickMs = 1000;
constexpr qint64 kAisDataIntervalMs = 300000;
constexpr qint64 kOperatorActionSpacingMs = 15000;

// These are AIS message types and go into the sentence as numbers, so the values must not change.
enum AisMessageId { AddressedBinary = 6, BroadcastBinary = 8, AddressedSafetyText = 12, BroadcastSafetyText = 14 };

bool isOperatorAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

} // namespace

// All marks start at the present, so the first AIS data leaves only after more than five minutes,
// and an operator action in the first 15 seconds is not reported.
DataServer::DataServer(QObject *parent)
    : QObject(parent),
      m_lastOperatorActionMs(Clock::steadyMs()),
      m_lastAisDataMs(Clock::steadyMs()),
      m_lastChartsUsedMs(Clock::steadyMs()),
      m_lastImageMs(Clock::nowMs())
{
    connect(&m_tickTimer, &support::Timer::timeout, this, &DataServer::tick);
    m_tickTimer.start(kTickMs);
}

// A finished picture job calls back into this object, so the jobs must be stopped while the
// members still exist.
DataServer::~DataServer()
{
    cleanup();
}

void DataServer::setTalker(const std::string &talker)
{
    support::setAndNotify(this, m_talker, talker, &DataServer::talkerChanged);
}

void DataServer::tick()
{
    if (sheduleVDR())
        processVdr();

    if (const qint64 nowMs = Clock::steadyMs(); nowMs - m_lastAisDataMs > kAisDataIntervalMs) {
        // Marked before sending, so a failure waits for the next interval and is not repeated
        // every second.
        m_lastAisDataMs = nowMs;
        const bool sent = sendDataToAis();
        ECS_TRACE << "Ais data sent " << (sent ? "successful" : "failed");
    }
}

void DataServer::sendDataToBam(const std::string &sentence) const
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return;
    for (const std::string &output : activeOutputs(*manager, SensorType::Bam)) {
        const std::uint64_t number = manager->writeData(output, sentence);
        if (number == 0)
            ECS_ERROR << "Error written to " << output;
        ECS_TRACE << "written to " << output << " msg# " << number;
    }
}

bool DataServer::sendDataToAis() const
{
    const auto manager = app().getSensorManager();
    if (!manager) {
        ECS_TRACE << "sensorManager is nullptr";
        return false;
    }
    const auto outputs = activeOutputs(*manager, SensorType::Ais);
    // Having no AIS output is a success: there is nothing to send to.
    if (outputs.empty())
        return true;
    if (!app().GetSettings()) {
        ECS_TRACE << "settings is nullptr";
        return false;
    }

    const std::string voyageData = aisVoyageSentence(m_talker);
    const std::string staticData = aisStaticSentence(m_talker);
    // One refused sentence makes the result false, but the loop goes on, so the remaining outputs
    // still get their data.
    bool allWritten = true;
    for (const std::string &output : outputs) {
        const std::uint64_t voyageNumber = manager->writeData(output, voyageData);
        const std::uint64_t staticNumber = manager->writeData(output, staticData);
        if (voyageNumber == 0)
            ECS_ERROR << "VSD written error to " << output;
        if (staticNumber == 0)
            ECS_ERROR << "SSD written error to " << output;
        ECS_TRACE << "written to " << output << " msg# " << voyageNumber << ", " << staticNumber;
        allWritten = allWritten && voyageNumber != 0 && staticNumber != 0;
    }
    return allWritten;
}

// The results come back through the last two references. sequenceId is set even if sending then
// fails; messageNumber is left alone when no sentence could be built and is zero when the write
// was refused. mmsi and flag count only for an addressed message.
bool DataServer::sendAisTextMessage(const std::string &sensor, AISChannel channel, bool broadcast, bool safetyRelated,
                                    bool flag, unsigned int mmsi, const std::string &text, unsigned long &messageNumber,
                                    unsigned char &sequenceId) const
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return false;

    const auto send = [&](NmeaAisText &message, AisMessageId id) {
        sequenceId = message.sequenceId;
        // NMEA begins encapsulated sentences such as ABM and BBM with "!", not "$".
        message.prefix = "!" + m_talker;
        message.channel = channel;
        message.messageId = id;
        message.text = text;
        const std::string sentence = message.serialize();
        if (sentence.empty())
            return false;
        messageNumber = manager->writeData(sensor, sentence);
        return messageNumber != 0;
    };

    if (broadcast) {
        NmeaBBM message;
        return send(message, safetyRelated ? BroadcastSafetyText : BroadcastBinary);
    }
    NmeaABM message;
    message.destinationMmsi = mmsi;
    message.acknowledgeRequired = flag;
    return send(message, safetyRelated ? AddressedSafetyText : AddressedBinary);
}

// Only watches: the base class returns false, so the event still reaches its target.
bool DataServer::eventFilter(QObject *watched, QEvent *event)
{
    if (isOperatorAction(event->type()))
        registerOperatorAction();
    return QObject::eventFilter(watched, event);
}

// The spacing runs from the last action that passed, not from the last input, so steady activity
// cannot postpone the report. With one passing at 0 s, input at 10 s is dropped and input at 16 s
// is reported.
void DataServer::registerOperatorAction()
{
    const qint64 nowMs = Clock::steadyMs();
    if (nowMs - m_lastOperatorActionMs <= kOperatorActionSpacingMs)
        return;
    // Set before the manager is looked up, so without one the next attempt also waits out the
    // spacing.
    m_lastOperatorActionMs = nowMs;

    const auto manager = app().getSensorManager();
    if (!manager)
        return;
    NmeaEVE report;
    report.prefix = "$" + m_talker;
    report.setTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(Clock::nowMs())));
    report.tagCode = "ECDIS";
    report.description = "OPERATOR ACTION";
    const std::string sentence = report.serialize();

    for (const std::string &output : activeOutputs(*manager, SensorType::Bnwas)) {
        ECS_TRACE << "BNWAS: " << sentence;
        const std::uint64_t number = manager->writeData(output, sentence);
        if (number == 0)
            ECS_ERROR << "Error written BNWAS";
        ECS_TRACE << "written to " << output << " msg# " << number;
    }
}

} // namespace qorvanta::ecs
