/*
 * Drives a whole sensor manager through a SensorRig and checks which sensor is followed, what it
 * delivers and what the operator is told. A test feeds sentences to named ports, moves a simulated
 * clock, and then takes the events and records that have piled up. Taking them empties the queue,
 * so an expectation covers what has happened since the one before it, and the order of the checks
 * matters. Different latitudes mark different receivers, so the latitude of a record shows whose
 * fix was used. Many tests also restart the manager on the same folder, to see what its files
 * carry over.
 */
#include "platform/framework/StoreWrites.h"
#include "sensors/SensorRig.h"

#include <QGeoCoordinate>

#include <ranges>

namespace test {
namespace {

using support::Clock::advance;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Takes all the switch events that are waiting, also those of other data types, which are dropped
// here. A test that wants the switches of two data types can't get both by calling this twice. An
// empty name in the result means that no sensor was left to switch to.
std::vector<std::string> switches(SensorRig &rig, SensorDatatype dataType = SensorDatatype::LatLon)
{
    std::vector<std::string> names;
    for (const auto &change : rig.events.take<SwitchSensor>(Events::SensorSwitched)) {
        if (change.dataType == dataType)
            names.push_back(change.currentName);
    }
    return names;
}

// The ids keep the order in which the manager gives its configurations, and the tests rely on that
// order with ElementsAre.
std::vector<std::string> sensorIds(const SensorRig &rig)
{
    std::vector<SensorConfig> configs;
    rig.manager->getSensorConfigs(configs);
    std::vector<std::string> ids;
    std::ranges::transform(configs, std::back_inserter(ids), &SensorConfig::id);
    return ids;
}

TEST(Sources, TheSecondTakesOverAndTheFirstReturns)
{
    SensorRig rig;
    // Both ports speak in the same second, for 12 seconds. That is long enough for a sensor that
    // sends nothing usable to be given up, and the clock also moves after the last round.
    const auto run = [&](const std::string &first, const std::string &second) {
        for (int i = 0; i < 12; ++i) {
            rig.feed(first, "a");
            rig.feed(second, "b");
            advance(1000);
        }
    };
    // A sentence without a position keeps the port itself busy, so that the loss below is that of
    // the position and not of the connection.
    const std::string nothing = "$GPTXT,";
    const SensorTrouble lost{"GPS1", SensorTrouble::Kind::Lost, SensorDatatype::LatLon, ""};

    run(fixAt(10, 0), fixAt(20, 0));
    EXPECT_THAT(switches(rig), ElementsAre("GPS1"));
    // 24 fixes were fed, 12 from each port. Those of the standby are not delivered.
    EXPECT_EQ(rig.take<GnssLatLon>().size(), 12);

    run(nothing, fixAt(20, 0));
    EXPECT_THAT(switches(rig), ElementsAre("GPS2"));
    EXPECT_EQ(rig.last<GnssLatLon>().latitude, 20);
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), ElementsAre(lost));

    run(fixAt(10, 0), fixAt(20, 0));
    EXPECT_THAT(switches(rig), ElementsAre("GPS1"));
    // The trouble taken back must equal the one that was added, with the same sensor, kind and
    // data type, or a listener could not match the two.
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleRemoved), ElementsAre(lost));

    // A GLL with status V is a sentence that says it has no valid fix. It makes GPS1 give way as
    // silence does, but under another kind of trouble. That kind is withdrawn when the next run
    // brings no GLL at all, and with both ports then silent the last switch goes to no sensor.
    run("$GPGLL,,,,,120000,V,N", fixAt(20, 0));
    run(nothing, nothing);
    EXPECT_THAT(switches(rig), ElementsAre("GPS2", ""));
    EXPECT_EQ(rig.events.take<SensorTrouble>(Events::SensorTroubleRemoved).at(0).kind,
              SensorTrouble::Kind::InvalidSentence);
}

TEST(Sources, TargetsComeFromEveryReceiverAndTheirSilenceIsNoFault)
{
    SensorRig rig;
    // The same target is sent on both ports and comes out twice: targets have no single active
    // sensor whose standby is held back, as positions do.
    for (const char *source : {"a", "b"})
        rig.feed("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A", source);
    // Ten minutes, far beyond the silence that counts as a loss for a position sensor in these
    // tests.
    advance(600'000);
    EXPECT_EQ(rig.take<AisTargetSentence>().size(), 2);
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), IsEmpty());
}

std::string tagged(const std::string &tagSource, const std::string &sentence)
{
    return "\\s:" + tagSource + "*00\\" + sentence;
}

TEST(Sources, ReceiversOnOnePortAreToldApartByTheirTagSource)
{
    SensorRig rig;
    // No port is given, so the lines go to the rig's default one. Lines of one round share the
    // same moment, and their order in the list is the order in which the receivers are heard.
    const auto run = [&](const std::vector<std::string> &lines) {
        for (int i = 0; i < 12; ++i) {
            for (const std::string &line : lines)
                rig.feed(line);
            advance(1000);
        }
    };
    const std::string fixA = tagged("gpsA", fixAt(10, 0)), fixB = tagged("gpsB", fixAt(10.05, 0));
    // Read anew at each call, in the same order as sensorIds, so that index 0 is GPS1 and index 1
    // is GPS2.
    const auto priorities = [&] {
        std::vector<SensorConfig> configs;
        rig.manager->getSensorConfigs(configs);
        std::vector<unsigned> priorities;
        std::ranges::transform(configs, std::back_inserter(priorities), &SensorConfig::priority);
        return priorities;
    };

    // Two TAG sources of AIS data end up in the one AIS1, while two sources of positions get a
    // sensor each.
    run({fixA, fixB, tagged("coast", "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"),
         tagged("other coast", "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A")});
    EXPECT_THAT(sensorIds(rig), ElementsAre("GPS1", "GPS2", "AIS1"));
    // The lower number is the one preferred: GPS1 is followed while both are heard.
    EXPECT_LT(priorities()[0], priorities()[1]);
    EXPECT_THAT(switches(rig), ElementsAre("GPS1"));
    const auto fixes = rig.take<GnssLatLon>();
    EXPECT_EQ(fixes.size(), 12);
    EXPECT_TRUE(std::ranges::all_of(fixes, [](const GnssLatLon &fix) { return fix.latitude == 10; }));

    run({fixB});
    EXPECT_THAT(switches(rig), ElementsAre("GPS2"));
    EXPECT_EQ(rig.last<GnssLatLon>().latitude, 10.05);

    // Each keeps its place over a restart, and a stream cannot list receivers without end.
    rig.restart();
    // The second receiver speaks alone and first after the restart. Were ids given by order of
    // hearing, it would now be GPS1.
    rig.feed(fixB);
    EXPECT_EQ(rig.lastSensor, "GPS2");
    // gpsA and gpsB hold two places already, so of these twenty new sources six find room and the
    // list of the port stops at 8.
    for (int i = 0; i < 20; ++i)
        rig.feed(tagged("gps" + std::to_string(i), fixAt(10, 0)));
    EXPECT_EQ(std::ranges::count_if(sensorIds(rig), [](const std::string &id) { return id.starts_with("GPS"); }), 8);

    // One that the setup names takes its own, and the rest are listed.
    SensorRig configured({"file:/1"},
                         R"({"sensors": [{"id": "Mast", "type": "position", "source": "file:/1", "tag": "gpsB"}]})");
    // The order is that of hearing, not of the setup: gpsB finds its entry "Mast", and gpsA, which
    // no entry names, gets the first free listed id. The records are taken to leave the queue
    // empty.
    for (const std::string &line : {fixB, fixA}) {
        configured.feed(line, "file:/1");
        configured.take<GnssLatLon>();
    }
    EXPECT_THAT(sensorIds(configured), ElementsAre("Mast", "GPS1"));
}

/// What the window says of each source of the port, by the key of its message; an empty text is taken back.
std::map<std::string, std::string> notices(SensorRig &rig, const std::string &port = "a")
{
    // Later messages replace earlier ones under the same key, so the map holds the last word on
    // each. With port "a", a source "sensors a GPS1" becomes the key "GPS1"; the space at the end
    // of the prefix keeps out ports whose names merely begin with "a".
    std::map<std::string, std::string> texts;
    const std::string prefix = "sensors " + port + ' ';
    for (const StoreWrites &writes : rig.events.take<StoreWrites>(Events::StoreWrites)) {
        if (writes.source.starts_with(prefix))
            texts.insert_or_assign(writes.source.substr(prefix.size()), writes.error);
    }
    return texts;
}

// The keys come out sorted, since they are read from a map. Expected lists must be written in that
// order too.
std::vector<std::string> keysOf(const std::map<std::string, std::string> &texts)
{
    std::vector<std::string> keys;
    std::ranges::copy(texts | std::views::keys, std::back_inserter(keys));
    return keys;
}

/// Eight receivers 18 NM off, heard on the port before the boat's own, and then beside it.
void hearForgedBeforeReal(SensorRig &rig, const std::string &port = "a", int seconds = 12)
{
    // The real receiver comes last in each second, so it is the ninth TAG source that the port
    // hears. Latitude 10 marks it, and 10.3 the eight others.
    for (int second = 0; second < seconds; ++second) {
        for (int i = 0; i < 8; ++i)
            rig.feed(tagged("forged" + std::to_string(i), fixAt(10.3, 0)), port);
        rig.feed(tagged("real", fixAt(10, 0)), port);
        advance(1000);
    }
}

// The setup's receiver is the ninth to speak, after the eight that can fill a port's list. It must
// be followed at once all the same, both where the port lists new receivers and where the setup
// alone reads it.
TEST(Sources, AReceiverThatTheSetupNamesIsFollowedThoughOthersCameFirst)
{
    const std::string port = "file:/1";
    const QString mast = R"({"id": "Mast", "type": "position", "source": "file:/1", "tag": "real"})";
    const struct {
        const char *what;
        // The ports on which receivers may be listed by themselves. The setup's own port is read
        // even where this is empty.
        QStringList sources;
        std::vector<std::string> named; ///< the keys of the window's messages
        const char *told;
    } cases[] = {
        {"a port whose other receivers are listed",
         {"file:/1"},
         {"GPS1", "GPS2", "GPS3", "GPS4", "GPS5", "GPS6", "GPS7", "GPS8"},
         "file:/1: a new position receiver of TAG source \"forged0\", GPS1, is heard beside Mast, which is in use"},
        {"a port that only the setup reads",
         {},
         {"unused position"},
         "file:/1: position sentences of TAG sources \"forged0\", \"forged1\", \"forged2\" and others are not "
         "used: no sensor of the setup takes them"},
    };
    // The manager is built anew for each case, so that no list of receivers passes from one to the
    // next.
    for (const auto &[what, sources, named, told] : cases) {
        SCOPED_TRACE(what);
        SensorRig rig(sources, R"({"sensors": [)" + mast + "]}");
        hearForgedBeforeReal(rig, port);
        EXPECT_EQ(rig.manager->getActiveSensor(SensorType::Position, SensorDatatype::LatLon), "Mast");
        // The named receiver's fix has the last word, though eight others were fed before it in
        // the same second.
        EXPECT_EQ(rig.last<GnssLatLon>().latitude, 10);
        const auto shown = notices(rig, port);
        EXPECT_EQ(keysOf(shown), named);
        // The front of the list is enough for the text, which is compared by its beginning so that
        // what follows may vary.
        EXPECT_THAT(shown, testing::Contains(testing::Pair(named.front(), testing::StartsWith(told))));
        // What falls silent is no longer named.
        advance(12'000);
        // The same keys must come again, now with empty texts. A message that was never taken back
        // would be missing here, and its key with it.
        const auto takenBack = notices(rig, port);
        EXPECT_EQ(keysOf(takenBack), named);
        EXPECT_THAT(takenBack, testing::Each(testing::Pair(testing::_, "")));
    }
}

// A receiver not heard before can outrank the one in use by its port or by a free rank. The fixes
// then move to it without any trouble being raised, so a message has to name both.
TEST(Sources, ANewReceiverThatTakesTheOwnShipFromTheOneInUseIsNamed)
{
    const struct {
        const char *what;
        const char *listed;                                  ///< listed-sensors.json before the start
        std::pair<std::string, std::string> inUse, newcomer; ///< port and TAG source
        std::string told;
    } cases[] = {
        {"on a port that ranks before the other",
         R"({"sensors": [{"id": "GPS2", "type": "position", "source": "b", "tag": "gpsB"}]})",
         {"b", "gpsB"},
         {"a", "gpsA"},
         "a: a new position receiver of TAG source \"gpsA\", GPS1, is in use in place of GPS2, which is heard as well"},
        {"in the rank of an entry that is damaged",
         R"({"sensors": [{"id": "GPS1", "type": "position", "source": "a", "tag": 5},
                         {"id": "GPS2", "type": "position", "source": "a", "tag": "gpsB"}]})",
         {"a", "gpsB"},
         {"a", "gpsA"},
         "a: a new position receiver of TAG source \"gpsA\", GPS3, is in use in place of GPS2, which is heard as well"},
    };
    // The id of the newcomer is not part of the table: it is read from the last record once the
    // newcomer is in use.
    for (const auto &[what, listed, inUse, newcomer, told] : cases) {
        SCOPED_TRACE(what);
        SensorRig rig;
        // The file must be in place before the restart, since the manager reads its list when it
        // starts.
        writeFile(rig.folder.filePath("listed-sensors.json"), listed);
        rig.restart();
        // Three seconds alone make this receiver the one in use before the newcomer is heard.
        // Without them there would be nobody to take the place of.
        for (int second = 0; second < 3; ++second) {
            rig.feed(tagged(inUse.second, fixAt(10, 0)), inUse.first);
            advance(1000);
        }
        for (int second = 0; second < 3; ++second) {
            rig.feed(tagged(inUse.second, fixAt(10, 0)), inUse.first);
            rig.feed(tagged(newcomer.second, fixAt(10.3, 0)), newcomer.first);
            advance(1000);
        }
        // The latitude 10.3 proves that the newcomer was taken. In the damaged case it takes the
        // rank of GPS1 but not the id, which stays with the damaged entry, so it becomes GPS3.
        EXPECT_EQ(rig.last<GnssLatLon>().latitude, 10.3);
        const std::string id = rig.lastSensor;
        EXPECT_THAT(notices(rig, newcomer.first), testing::Contains(testing::Pair(id, testing::StartsWith(told))));
        // Once the other is silent, there is nothing to tell.
        for (int second = 0; second < 12; ++second) {
            // 12 seconds without the other one exceed its timeout, so the comparison in the
            // message no longer holds and its text becomes empty.
            rig.feed(tagged(newcomer.second, fixAt(10.3, 0)), newcomer.first);
            advance(1000);
        }
        EXPECT_THAT(notices(rig, newcomer.first), testing::Contains(testing::Pair(id, "")));
    }
}

// A port holds 8 position receivers. A ninth is turned away while all of those are being heard,
// and takes a place as soon as one of them is not.
TEST(Sources, ListedReceiversThatAreSilentMakeWayForOneThatSpeaks)
{
    SensorRig rig({"a"});
    hearForgedBeforeReal(rig);
    EXPECT_EQ(rig.last<GnssLatLon>().latitude, 10.3);
    const auto shown = notices(rig);
    EXPECT_THAT(shown, testing::Contains(testing::Pair(
                           "unused position", "a: position sentences of TAG source \"real\" are not used: the port "
                                              "has 8 position receivers already, each heard within its timeout")));
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto &notice) { return notice.first.starts_with("GPS"); }), 7);

    // After a restart the eight are remembered, but not heard: one of them makes way.
    rig.restart();
    // None of the eight has spoken since the restart, so none is within its timeout and the
    // newcomer gets in with its fixes.
    for (int second = 0; second < 3; ++second) {
        rig.feed(tagged("real", fixAt(10, 0)));
        advance(1000);
    }
    EXPECT_EQ(rig.last<GnssLatLon>().latitude, 10);
    EXPECT_EQ(rig.manager->getActiveSensor(SensorType::Position, SensorDatatype::LatLon), rig.lastSensor);
    // One goes and one comes, which leaves the count at 8. More deletions would mean that silent
    // receivers are dropped without need.
    EXPECT_EQ(rig.events.take<SensorInfo>(Events::SensorDeleted).size(), 1U);
    EXPECT_EQ(std::ranges::count(sensorIds(rig), rig.lastSensor), 1);
    EXPECT_EQ(sensorIds(rig).size(), 8U);

    // One that falls silent beyond its timeout makes way too, while those that speak keep their places.
    const std::string real = rig.lastSensor;
    // The loop starts at 1 because forged0 has given its place to "real". The other seven keep
    // theirs by speaking, and "real" is silent for 12 seconds, which makes it the one to go when
    // "other" is heard.
    for (int second = 0; second < 12; ++second) {
        for (int i = 1; i < 8; ++i)
            rig.feed(tagged("forged" + std::to_string(i), fixAt(10.3, 0)));
        advance(1000);
    }
    rig.feed(tagged("other", fixAt(10.2, 0)));
    EXPECT_EQ(rig.events.take<SensorInfo>(Events::SensorDeleted).at(0).id, real);
    rig.restart();
    // The quotes are part of the text looked for, so that it matches a whole value in the file and
    // not a piece of a longer one.
    EXPECT_THAT(readFile(rig.folder.filePath("listed-sensors.json")),
                AllOf(testing::HasSubstr("other"), Not(testing::HasSubstr("\"real\""))));
}

// If the damaged first entry simply vanished, the two after it would move up a rank and a new
// receiver would come last. Its rank has to stay open instead.
TEST(Sources, ADamagedEntryOfTheListedReceiversChangesNoRank)
{
    SensorRig rig({"a"});
    const QString path = rig.folder.filePath("listed-sensors.json");
    // The first tag is a number where a text is expected, while its id and source can still be
    // read.
    writeFile(path, R"({"sensors": [{"id": "GPS1", "type": "position", "source": "a", "tag": 5},
                                    {"id": "GPS2", "type": "position", "source": "a", "tag": "gpsB"},
                                    {"id": "GPS3", "type": "position", "source": "a", "tag": "gpsC"}]})");
    rig.restart();
    EXPECT_THAT(rig.events.take<StoreWrites>(Events::StoreWrites),
                testing::Contains(testing::Field(
                    &StoreWrites::error,
                    testing::HasSubstr(R"(listed-sensors.json is damaged: sensor "GPS1" is left out: its "tag" must )"
                                       R"(be a text. It is kept as it is; the rest of it is used.)"))));
    // gpsA is fed last in each second and still wins in the end. It takes the open first rank,
    // before gpsB and gpsC, which the file lists behind it.
    for (int second = 0; second < 3; ++second) {
        rig.feed(tagged("gpsB", fixAt(10.05, 0)));
        rig.feed(tagged("gpsC", fixAt(10.1, 0)));
        rig.feed(tagged("gpsA", fixAt(10, 0)));
        advance(1000);
    }
    const auto fixes = rig.take<GnssLatLon>();
    EXPECT_EQ(fixes.back().latitude, 10);
    EXPECT_EQ(rig.manager->getActiveSensor(SensorType::Position, SensorDatatype::LatLon), rig.lastSensor);
    rig.restart();
    // The damaged entry is still in the file beside the new one, so the operator can mend it.
    EXPECT_THAT(readFile(path).toStdString(), AllOf(testing::HasSubstr(R"("tag": 5)"), testing::HasSubstr("gpsA")));
}

/// The id of the sensor that takes a fix of each TAG source, heard in this order.
std::map<std::string, std::string> idsOf(SensorRig &rig, const std::vector<std::string> &tagSources)
{
    // The observer notes the sensor while feed runs, which is why the name can be read straight
    // after it. A sentence that no sensor takes leaves an empty id, as the name is cleared before
    // each feed. Hearing a source may itself list it, so the order of the sources affects the
    // result.
    std::map<std::string, std::string> ids;
    std::string heard;
    rig.manager->setRawDataObserver(
        [&](const SensorConfig &sensor, bool, const SensorData &, bool) { heard = sensor.id; });
    for (const std::string &tagSource : tagSources) {
        heard.clear();
        rig.feed(tagged(tagSource, fixAt(10, 0)));
        ids[tagSource] = heard;
    }
    // The observer refers to a local variable by reference. It must be removed before this
    // function returns, or the next sentence would write to a variable that is gone.
    rig.manager->setRawDataObserver({});
    return ids;
}

TEST(Sources, AListedReceiverKeepsItsIdAndNoOtherTakesIt)
{
    // The module keeps settings by id, such as a sounder's offsets: they must never pass to another receiver.
    const struct {
        const char *what;
        // Brings the rig to the state in which one id has lost its receiver but must not be given
        // out again.
        std::function<void(SensorRig &)> hear;
        std::vector<std::string> heard;
        std::map<std::string, std::string> kept; ///< what the receivers were listed as before
        // The receiver that is new, and the id it must not get.
        std::string newcomer, notTaken;
    } cases[] = {
        {"one takes the place of a silent one",
         [](SensorRig &rig) {
             // One fix each lists the eight as GPS1 to GPS8 in this order, so forged0 is GPS1 and
             // forged7 is GPS8.
             for (int i = 0; i < 8; ++i)
                 rig.feed(tagged("forged" + std::to_string(i), fixAt(10.3, 0)));
             // forged0 is left out for 12 seconds and falls silent beyond its timeout, while the
             // others stay within theirs. So "real", heard last, can only take the place of
             // forged0.
             for (int second = 0; second < 12; ++second) {
                 for (int i = 1; i < 8; ++i)
                     rig.feed(tagged("forged" + std::to_string(i), fixAt(10.3, 0)));
                 advance(1000);
             }
         },
         {"forged1", "forged2", "forged3", "forged4", "forged5", "forged6", "forged7", "real"},
         {{"forged1", "GPS2"}, {"forged7", "GPS8"}},
         "real",
         "GPS1"},
        {"an entry of the file is damaged",
         [](SensorRig &rig) {
             writeFile(rig.folder.filePath("listed-sensors.json"),
                       R"({"sensors": [{"id": "GPS1", "type": "position", "source": "a", "tag": 5},
                                       {"id": "GPS2", "type": "position", "source": "a", "tag": "gpsB"},
                                       {"id": "GPS3", "type": "position", "source": "a", "tag": "gpsC"}]})");
             rig.restart();
         },
         {"gpsB", "gpsC", "gpsA"},
         {{"gpsB", "GPS2"}, {"gpsC", "GPS3"}},
         "gpsA",
         "GPS1"},
    };
    for (const auto &[what, hear, heard, kept, newcomer, notTaken] : cases) {
        SCOPED_TRACE(what);
        SensorRig rig({"a"});
        hear(rig);
        const auto ids = idsOf(rig, heard);
        for (const auto &[tagSource, id] : kept)
            EXPECT_EQ(ids.at(tagSource), id) << tagSource;
        // Being different from the old id is not enough: an empty id would pass as well, and would
        // mean that the newcomer was not taken at all.
        EXPECT_NE(ids.at(newcomer), notTaken);
        EXPECT_FALSE(ids.at(newcomer).empty());
        rig.restart();
        // The new id has to be written down as well, not just chosen: the same receivers must get
        // the same ids from the files.
        EXPECT_EQ(idsOf(rig, heard), ids);
    }
}

TEST(Sources, AMessageComesToTheSensorOfItsPortWhateverItsTagSource)
{
    // A radio that names the TAG source of its calls still takes their expansion, whichever TAG source that comes with.
    for (const QStringList &listing : {QStringList{}, QStringList{"file:/1"}}) {
        SCOPED_TRACE(listing.join("").toStdString());
        SensorRig rig(listing, R"({"sensors": [{"id": "VHF", "type": "radio", "source": "file:/1", "tag": "radA"}]})");
        // The call and its expansion belong together by the number 2111234560 that both carry,
        // though their TAG sources differ.
        rig.feed(tagged("radA", "$CDDSC,12,2111234560,12,06,00,1423108312,2019,,,S,E"), "file:/1");
        rig.feed(tagged("radB", "$CDDSE,1,1,A,2111234560,00,45894494"), "file:/1");
        std::vector<std::pair<std::string, SensorDatatype>> delivered;
        for (const auto &event : rig.events.take<SensorDataEvent>(Events::SensorData))
            delivered.emplace_back(event.sensorName, event.dataType);
        // Two deliveries and no more, both under the setup's id and in the order in which they
        // were fed.
        EXPECT_THAT(delivered, ElementsAre(testing::Pair("VHF", SensorDatatype::Distress),
                                           testing::Pair("VHF", SensorDatatype::DistressAdditional)));
    }
}

// For 12 seconds both sounders speak, and for the next 12 only the one that sends DBT. It has to
// take over although the port has carried DPT sentences before.
TEST(Sources, ASounderOnASharedPortIsJudgedByItsOwnSentences)
{
    SensorRig rig;
    const std::string dbt = "$SDDBT,32.8,f,10.0,M,5.5,F";
    for (int i = 0; i < 24; ++i) {
        if (i < 12)
            rig.feed(tagged("fore", "$SDDPT,5.0,0.5"));
        rig.feed(tagged("aft", dbt));
        advance(1000);
    }
    // The sounder that sends DBT alone is taken as if it sent DPT too, also beside one that sends DPT.
    const auto depths = rig.take<EchoDepth>();
    EXPECT_EQ(rig.lastSensor, "ECHO2");
    // 10 m can come from the aft sounder only, as the fore one reports 5.0. Its DBT also yields a
    // record of kind Dpt, so users of that kind do not lose the depth.
    EXPECT_TRUE(std::ranges::any_of(
        depths, [](const EchoDepth &depth) { return depth.kind == EchoDepth::Kind::Dpt && depth.depth == 10; }));
}

TEST(Sources, AFixOlderThanTheLastOfItsReceiverIsNotUsed)
{
    // The date is missing from a GGA, so age has to be judged by the time of day alone. The
    // position is the same in all of these fixes, and the times alone decide.
    const auto fixMadeAt = [](const std::string &time, const std::string &source = "a") {
        return std::pair{finishSentence("$GPGGA," + time + ",1000.000,N,00000.000,E,1,08,1.0,0,M,0,M,,"), source};
    };
    const struct {
        const char *what;
        std::vector<std::pair<std::string, std::string>> fixes;
        // One entry for each fix in the same order: whether its position was delivered.
        std::vector<bool> taken;
        // The pause after each fix. It matters where an old timeline must fall silent before
        // another is followed.
        std::int64_t apartMs = 1000;
    } cases[] = {
        {"one sent again", {fixMadeAt("120005"), fixMadeAt("120003"), fixMadeAt("120005.00")}, {true, false, true}},
        {"over midnight",
         {fixMadeAt("235959"), fixMadeAt("000001"), fixMadeAt("235958"), fixMadeAt("000002")},
         {true, true, false, true}},
        {"one without a time",
         {fixMadeAt("120005"), fixMadeAt(""), fixMadeAt("120004"), fixMadeAt("120006")},
         {true, true, false, true}},
        // Followed once the timeline before it has fallen silent.
        {"a clock set back",
         {fixMadeAt("120005"), fixMadeAt("115000"), fixMadeAt("115001"), fixMadeAt("115002")},
         {true, false, true, true}},
        // As a receiver does once it has learnt the leap seconds after its start: its clock goes on from there.
        {"a clock set back by seconds",
         {fixMadeAt("120020"), fixMadeAt("120002"), fixMadeAt("120003"), fixMadeAt("120004")},
         {true, false, true, true}},
        {"a buffer sent again at once",
         {fixMadeAt("120005"), fixMadeAt("120001"), fixMadeAt("120002"), fixMadeAt("120003"), fixMadeAt("120006")},
         {true, false, false, false, true},
         20},
        // The second receiver's fixes stand by, and are the newer.
        {"each receiver's own",
         {fixMadeAt("120005"), fixMadeAt("120010", "b"), fixMadeAt("120006")},
         {true, false, true}},
    };
    // The fixes of a case build on each other, so the rig is shared by them and is new for the
    // next case.
    for (const auto &[what, fixes, taken, apartMs] : cases) {
        SCOPED_TRACE(what);
        SensorRig rig;
        std::vector<bool> wasTaken;
        for (const auto &[sentence, source] : fixes) {
            rig.feed(sentence, source);
            // Not even the other records of its sentence are used.
            const auto records = rig.events.take<SensorDataEvent>(Events::SensorData);
            // A fix that is taken gives one position and one other record, 2 in all. One that is
            // refused must give 0, or the quality of an old fix would be shown with the position
            // of a newer one.
            wasTaken.push_back(std::ranges::count(records, SensorDatatype::LatLon, &SensorDataEvent::dataType) == 1);
            EXPECT_EQ(records.size(), wasTaken.back() ? 2 : 0);
            advance(apartMs);
        }
        EXPECT_EQ(wasTaken, taken);
    }
}

/// What a receiver at some rate sends in each of its steps: its fix, and what it sends beside or in its place.
TEST(Sources, OnlyTheTimelineThatGoesOnMovesTheShip)
{
    // The false positions lie so far off that one of them among the results can't be mistaken for
    // the ship's own movement.
    constexpr double kTrueLatitude = 10, kFarLatitude = 11.8; // 108 NM apart
    // The change comes at 4000 ms, a multiple of the step at all four rates (1000, 500, 200 and
    // 100 ms), so the case that compares for equality with it is met at each rate.
    constexpr std::int64_t kRunMs = 16'000, kChangeMs = 4000, kLongestFreezeMs = 3000;
    const QDateTime start(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    // Milliseconds are cut to hundredths by dropping the last digit: 12:00:00.100 gives
    // "120000.10".
    const auto timeOf = [](const QDateTime &time) { return time.toString("hhmmss.zzz").chopped(1).toStdString(); };
    // Carries the date as well as the time, so a fix of the day before can be told by its date.
    const auto rmc = [&](double latitude, const QDateTime &time) {
        return finishSentence("$GPRMC," + timeOf(time) + ",A," + seacommon::nmea::formatPosition(latitude, 0) +
                              ",5.0,0.0," + time.toString("ddMMyy").toStdString() + ",,,A");
    };
    // Has the time of day only, so fixes of this kind can be dated only with the help of others or
    // of the clock.
    const auto gga = [&](double latitude, const QDateTime &time) {
        return finishSentence("$GPGGA," + timeOf(time) + "," + seacommon::nmea::formatPosition(latitude, 0) +
                              ",1,08,1.0,0,M,0,M,,");
    };
    using Step = std::function<std::vector<std::string>(double latitude, const QDateTime &time, std::int64_t sinceMs)>;
    const struct {
        const char *what;
        Step step;
        // True where the receiver's own timeline never breaks, so no pause is allowed. False where
        // its clock jumps, and the fixes may stop until the new timeline has proved itself.
        bool isEveryFixUsed;
    } cases[] = {
        {"a fix dated a day back after each",
         [&](double latitude, const QDateTime &time, std::int64_t) {
             return std::vector{rmc(latitude, time), rmc(kFarLatitude, time.addDays(-1))};
         },
         true},
        {"a fix 40 s old after each",
         [&](double latitude, const QDateTime &time, std::int64_t) {
             return std::vector{gga(latitude, time), gga(kFarLatitude, time.addSecs(-40))};
         },
         true},
        {"a single fix stamped 25 s ahead",
         [&](double latitude, const QDateTime &time, std::int64_t sinceMs) {
             std::vector fixes{rmc(latitude, time)};
             if (sinceMs == kChangeMs)
                 fixes.push_back(rmc(kFarLatitude, time.addSecs(25)));
             return fixes;
         },
         true},
        {"a clock set back 25 s",
         [&](double latitude, const QDateTime &time, std::int64_t sinceMs) {
             return std::vector{rmc(latitude, sinceMs < kChangeMs ? time : time.addSecs(-25))};
         },
         false},
        // The fixes of a day back go on too, but the clock set back by seconds is the one nearer to where it was.
        {"a clock set back 25 s beside fixes dated a day back",
         [&](double latitude, const QDateTime &time, std::int64_t sinceMs) {
             const std::string fix = rmc(latitude, sinceMs < kChangeMs ? time : time.addSecs(-25));
             // The very first step has the receiver's own fix alone, so its timeline is the one
             // known first. From then on the old fix comes ahead of it in each step.
             return sinceMs == 0 ? std::vector{fix} : std::vector{rmc(kFarLatitude, time.addDays(-1)), fix};
         },
         false},
        // The fixes stamped ahead began long after the receiver was first heard, and go on beside the set-back clock.
        {"a clock set back 25 s beside fixes stamped an hour ahead",
         [&](double latitude, const QDateTime &time, std::int64_t sinceMs) {
             std::vector fixes{rmc(latitude, sinceMs < kChangeMs ? time : time.addSecs(-25))};
             // From 2500 ms on, 1.5 s before the clock is set back, so the far stream is already
             // running when the true one breaks. At 1 Hz its first fix comes at 3000 ms.
             if (sinceMs >= kChangeMs - 1500)
                 fixes.push_back(rmc(kFarLatitude, time.addSecs(3600)));
             return fixes;
         },
         false},
        {"a clock set 25 s ahead",
         [&](double latitude, const QDateTime &time, std::int64_t sinceMs) {
             return std::vector{gga(latitude, sinceMs < kChangeMs ? time : time.addSecs(25))};
         },
         false},
    };
    for (const auto &[what, step, isEveryFixUsed] : cases) {
        // The rule must not depend on how many fixes a second come in, as the pauses and the
        // number of fixes to judge by differ widely between 1 and 10 Hz.
        for (const int rateHz : {1, 2, 5, 10}) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(rateHz) + " Hz");
            SensorRig rig;
            const std::int64_t intervalMs = 1000 / rateHz;
            std::vector<double> latitudes;
            std::int64_t lastUsedMs = 0, longestFreezeMs = 0;
            for (std::int64_t sinceMs = 0; sinceMs <= kRunMs; sinceMs += intervalMs) {
                // The ship creeps north, by 0.0016 degrees in the 16 s of a run. With a position
                // that stood still, fixes used out of order would not show.
                const double latitude = kTrueLatitude + double(sinceMs) / 1e7;
                for (const std::string &sentence : step(latitude, start.addMSecs(sinceMs), sinceMs))
                    rig.feed(sentence);
                const auto fixes = rig.take<GnssLatLon>();
                std::ranges::transform(fixes, std::back_inserter(latitudes), &GnssLatLon::latitude);
                // The gap is measured from the step that last gave a fix, and exchange stores the
                // present step in the same move. With fixes used at 3000 ms and next at 6000 ms,
                // the gap is 3000 ms, just what is allowed.
                if (!fixes.empty())
                    longestFreezeMs = std::max(longestFreezeMs, sinceMs - std::exchange(lastUsedMs, sinceMs));
                advance(intervalMs);
            }
            EXPECT_TRUE(std::ranges::is_sorted(latitudes)) << "the ship never jumps away and back";
            // Sorted values alone would let one jump to the far position pass if the ship then
            // stayed there.
            EXPECT_LT(std::ranges::max(latitudes), kFarLatitude);
            EXPECT_LE(longestFreezeMs, isEveryFixUsed ? intervalMs : kLongestFreezeMs);
            // A gap is counted only when a fix ends it. Without this check, fixes that stopped for
            // good would go unnoticed.
            EXPECT_GE(lastUsedMs, kRunMs - intervalMs);
            EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), IsEmpty());
        }
    }
}

TEST(Sources, AReceiverFirstHeardBesideOtherFixesFollowsItsOwn)
{
    // Heard first between a fix and another sent beside it, either timeline may be the first one known. A GGA of the
    // receiver, which has no date, would give the other its date. Older fixes give way to the newer by the receiver's
    // clock; fixes stamped ahead, to those that the machine's clock agrees with, as it does where a network sets it.
    constexpr double kTrueLatitude = 10, kFarLatitude = 11.8;
    const QDateTime start(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    const auto timeOf = [](const QDateTime &time) { return time.toString("hhmmss.zzz").chopped(1).toStdString(); };
    const auto rmc = [&](double latitude, const QDateTime &time) {
        return finishSentence("$GPRMC," + timeOf(time) + ",A," + seacommon::nmea::formatPosition(latitude, 0) +
                              ",5.0,0.0," + time.toString("ddMMyy").toStdString() + ",,,A");
    };
    const auto gga = [&](double latitude, const QDateTime &time) {
        return finishSentence("$GPGGA," + timeOf(time) + "," + seacommon::nmea::formatPosition(latitude, 0) +
                              ",1,08,1.0,0,M,0,M,,");
    };
    // A day back, 40 s back, an hour ahead and a day ahead, in milliseconds.
    for (const std::int64_t offByMs : {-86'400'000LL, -40'000LL, 3'600'000LL, 86'400'000LL}) {
        for (const bool doesClockAgree : {false, true}) {
            // Where no clock agrees, a stream stamped ahead cannot be told from the receiver's own.
            if (offByMs > 0 && !doesClockAgree)
                continue;
            for (const bool isOtherFirst : {true, false}) {
                for (const bool withGga : {false, true}) {
                    for (const int rateHz : {1, 5, 10}) {
                        SCOPED_TRACE(std::to_string(offByMs) + " ms off at " + std::to_string(rateHz) + " Hz" +
                                     (withGga ? " with a GGA" : "") + (isOtherFirst ? ", heard first" : "") +
                                     (doesClockAgree ? ", the clock agreeing" : ""));
                        SensorRig rig;
                        // Sets the clock to the moment that the true fixes are stamped with. The
                        // advance in each step keeps the two together through the run.
                        if (doesClockAgree)
                            support::Clock::setNow(start);
                        const std::int64_t intervalMs = 1000 / rateHz;
                        std::vector<double> latitudes;
                        for (std::int64_t sinceMs = 0; sinceMs <= 8000; sinceMs += intervalMs) {
                            // Made from the same moment as the true fix, so the two timelines run
                            // at the same pace and differ by the offset alone.
                            const std::string other = rmc(kFarLatitude, start.addMSecs(sinceMs + offByMs));
                            if (isOtherFirst)
                                rig.feed(other);
                            // Sent ahead of the RMC of its step, so when the other stream comes
                            // first, the last date known at this point is the wrong one.
                            if (withGga)
                                rig.feed(gga(kTrueLatitude, start.addMSecs(sinceMs)));
                            rig.feed(rmc(kTrueLatitude, start.addMSecs(sinceMs)));
                            if (!isOtherFirst)
                                rig.feed(other);
                            const auto fixes = rig.take<GnssLatLon>();
                            // The other is taken until its own has gone on for half a second.
                            if (sinceMs > 1000)
                                std::ranges::transform(fixes, std::back_inserter(latitudes), &GnssLatLon::latitude);
                            advance(intervalMs);
                        }
                        EXPECT_THAT(latitudes, testing::Each(kTrueLatitude));
                        // The steps after 1000 ms and up to 8000 ms number 7 times the rate. At 5
                        // Hz that is 35 fixes, or 70 with a GGA in each step. The check is needed
                        // because an empty list would satisfy the one before it.
                        EXPECT_GE(latitudes.size(), std::size_t(7 * rateHz * (withGga ? 2 : 1)));
                        EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), IsEmpty());
                    }
                }
            }
        }
    }
}

TEST(Sources, AreListedOnFirstDataAndRememberedOverARestart)
{
    SensorRig rig({"file:/nowhere"});
    // The checksum of this text would be 1E, so 00 does not fit and the sentence must not list a
    // heading sensor. The ids after the restart show ECHO1 alone.
    rig.feed("$HEHDT,10.0,T*00", "file:/nowhere");
    // The first depth lists the sounder, and the second must not announce it again.
    for (int i = 0; i < 2; ++i)
        rig.feed("$SDDPT,5.0,0.5", "file:/nowhere");
    EXPECT_EQ(rig.events.take<SensorConfig>(Events::SensorConfigChanged).size(), 1);

    rig.restart();
    // A minute of silence after the restart raises no trouble: the sounder is remembered, but it
    // has not been heard in this run.
    advance(60'000);
    EXPECT_THAT(sensorIds(rig), ElementsAre("ECHO1"));
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), IsEmpty());
}

TEST(Setup, GivesPrioritiesOffsetsAndTimeoutsAndLeavesOutWhatIsWrong)
{
    // Four entries stand. Left out are the second "Mast", whose id is taken, "MAN", the id used
    // for manual input, an unknown type, a port number above 65535, and "z", which has an output
    // in place of a source.
    SensorRig rig({}, R"({"sensors": [
        {"id": "Spare", "type": "position", "source": "file:/1", "priority": 2},
        {"id": "Mast", "name": "Mast GNSS", "type": "position", "source": "file:/2", "forward": -4.5, "timeout": 3},
        {"id": "Gyro", "type": "heading", "source": "file:/2", "active": false},
        {"id": "Log", "type": "log", "source": "file:/2"},
        {"id": "Mast", "type": "echo", "source": "file:/2"}, {"id": "MAN", "type": "echo", "source": "file:/2"},
        {"id": "x", "type": "sextant", "source": "file:/2"}, {"id": "y", "type": "echo", "source": "udp:70000"},
        {"id": "z", "type": "vdr", "output": "file:/2"}]})");
    // The spare is heard first and is used for that moment. Mast has no priority of its own in the
    // setup and still goes before the spare's 2, so it takes over with its first fix.
    rig.feed(fixAt(1, 1), "file:/1");
    for (const std::string &text : {fixAt(2, 2), std::string("$HEHDT,10.0,T"), std::string("$SDDPT,5.0,0.5")})
        rig.feed(text, "file:/2");

    EXPECT_THAT(sensorIds(rig), ElementsAre("Spare", "Mast", "Gyro", "Log"));
    EXPECT_EQ(rig.last<GnssLatLon>().offsetX, -4.5);
    EXPECT_EQ(rig.manager->getDisplayName(rig.lastSensor), "Mast GNSS");
    // The gyro was fed a heading too, but it is switched off in the setup: it is listed and not
    // used.
    EXPECT_EQ(rig.manager->getActiveSensor(SensorType::Heading, SensorDatatype::Heading), "");
    // 4.5 s is past the 3 s that the setup gives Mast, and still within the timeout of the spare,
    // which was last heard at the same time. So the spare comes back.
    advance(4500);
    EXPECT_THAT(switches(rig), ElementsAre("Spare", "Mast", "Spare"));
    // 11.5 s in all. The log has never sent anything and is reported even so: a sensor that the
    // setup names is expected to speak, unlike one that was listed by itself.
    advance(7000);
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded),
                testing::Contains(SensorTrouble{"Log", {}, SensorDatatype::SpeedThroughWater, ""}));
}

TEST(Setup, AnEntryWithAValueOfTheWrongKindIsLeftOutAndNamed)
{
    // The members that all of the object entries share. By itself this is a valid sensor, so the
    // member added to it is the one reason for leaving an entry out.
    const QString sound = R"("id": "Mast", "type": "position", "source": "file:/1")";
    // An empty problem marks the entry that must be accepted. Values of the right kind but out of
    // range, such as a priority of -1 or 1.5, are refused with another wording than a value of the
    // wrong kind.
    const std::pair<QString, QString> cases[] = {
        {"{" + sound + R"(, "tag": "gpsA", "priority": 2, "active": true, "timeout": 3})", ""},
        {"{" + sound + R"(, "tag": 5})", R"(its "tag" must be a text)"},
        {"{" + sound + R"(, "tag": null})", R"(its "tag" must be a text)"},
        {"{" + sound + R"(, "priority": "high"})", R"(its "priority" must be a number)"},
        {"{" + sound + R"(, "priority": -1})", "its priority must be a whole number from 0"},
        {"{" + sound + R"(, "priority": 1.5})", "its priority must be a whole number from 0"},
        {"{" + sound + R"(, "active": "no"})", R"(its "active" must be true or false)"},
        {"{" + sound + R"(, "forward": "4 m"})", R"(its "forward" must be a number)"},
        {"{" + sound + R"(, "rank": 8})", "its rank must be a whole number from 0 to 7"},
        {R"("Mast")", "it is no object"},
    };
    for (const auto &[entry, problem] : cases) {
        SCOPED_TRACE(entry.toStdString());
        const auto file = host::SensorsFile::parse((R"({"sensors": [)" + entry + "]}").toUtf8());
        EXPECT_EQ(file.sensors.size(), problem.isEmpty() ? 1U : 0U);
        // Joining the problems also checks their number: a second one would add a "|". An entry
        // that is no object has no id to show, so its name stays empty between the quotes.
        EXPECT_EQ(file.problems.join("|"),
                  problem.isEmpty()
                      ? ""
                      : "sensor \"" + QString(entry.startsWith('{') ? "Mast" : "") + "\" is left out: " + problem);
    }
}

/// One way in which a file of the manager's own cannot be used, and what the operator is told of it.
struct Spoilt {
    const char *name;
    std::function<void(const QString &path)> spoil;
    // Follows right after the path of the file in the message, hence the space at its start.
    const char *told;
};

// Makes a spoiler that overwrites the file with the given bytes. The content is captured by value,
// as the caller's temporary is gone by the time the spoiler runs.
const auto withContent = [](const QByteArray &content) {
    return [content](const QString &path) { writeFile(path, content); };
};
const auto withoutPermission = [](const QString &path) { QFile::setPermissions(path, {}); };
// The file must go first, since a folder can't be made under a name that a file holds.
const auto folderInstead = [](const QString &path) {
    QFile::remove(path);
    QDir().mkpath(path);
};

TEST(Setup, OneThatCannotBeUsedIsNamedAndKeptAndTheGivenSourcesStillSpeak)
{
    const Spoilt cases[] = {
        {"no permission", withoutPermission, " cannot be read (Permission denied). It is kept as it is"},
        {"a folder", folderInstead, " cannot be read (a folder is in its place). It is kept as it is"},
        {"cut short", withContent(R"({"sources": ["file:/nowhere")"),
         " is damaged: unterminated string at byte 28. It is kept as it is; its sensors and sources are left out."},
        {"empty", withContent(""), " is damaged: illegal value at byte 0."},
        {"a bad source", withContent(R"({"sources": ["file:/nowhere", "pigeon:7"]})"),
         R"( is damaged: "pigeon:7" is not a source. It is kept as it is; the rest of it is used.)"},
    };
    for (const Spoilt &each : cases) {
        SCOPED_TRACE(each.name);
        SensorRig rig({"a"}, R"({"sources": ["file:/nowhere"]})");
        // The setup is good at this point. This also empties the queue, so the report counted
        // later comes from the restart.
        EXPECT_THAT(rig.events.take<StoreWrites>(Events::StoreWrites), IsEmpty());
        const QString path = rig.folder.filePath("sensors.json");
        each.spoil(path);
        // Read after the spoiling, so it is the spoilt state that has to survive and not the good
        // one before it.
        const QByteArray spoilt = readFile(path);
        const bool isFolder = QFileInfo(path).isDir();
        {
            // Lasts for the restart alone. The test's own reads of the file, before and after, run
            // under the same rights and can be compared.
            const WithoutPermissionOverride asAnyone;
            rig.restart();
        }
        const auto reports = rig.events.take<StoreWrites>(Events::StoreWrites);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].isStandalone);
        EXPECT_THAT(reports[0].error, testing::HasSubstr(path.toStdString() + each.told));

        rig.feed(fixAt(1, 1), "a");
        EXPECT_EQ(rig.take<GnssLatLon>().size(), 1);
        // Destroys the manager before the comparison, so that anything it writes on its way out
        // would be seen as well.
        rig.manager.reset();
        EXPECT_EQ(readFile(path), spoilt);
        EXPECT_EQ(QFileInfo(path).isDir(), isFolder);
    }
}

TEST(ManualInput, ReckonsThePositionAndSurvivesARestart)
{
    SensorRig rig;
    // Close to the 180th meridian, so that the way east crosses it and the longitude has to change
    // its sign.
    const QGeoCoordinate start(60, 179.99);
    const auto position = [&] {
        const auto record = rig.last<GnssLatLon>();
        return QGeoCoordinate(record.latitude, record.longitude);
    };
    rig.manager->setManualPosition({start.latitude(), start.longitude(), true});
    advance(2000);
    EXPECT_EQ(position(), start);

    rig.manager->setManualHeading({90, true});
    // 600 s at 6 knots make 1 NM, or 1852 m, on the heading of 90 degrees. The measured fix far
    // away in each step must not displace the position set by hand.
    for (int second = 0; second < 600; ++second) {
        rig.feed("$VWVHW,,,,,6.0,N,,");
        rig.feed(fixAt(10, 10));
        advance(1000);
    }
    const QGeoCoordinate reckoned = position();
    EXPECT_NEAR(start.distanceTo(reckoned), 1852, 20);
    EXPECT_NEAR(start.azimuthTo(reckoned), 90, 0.1);

    // 4 knots on heading 90 and a drift of 3 knots towards 0 add up at a right angle: the speed is
    // the root of 16 + 9, which is 5, and the course is the angle whose tangent is 4/3, 53.13
    // degrees.
    rig.manager->setManualSTW({4, true});
    rig.manager->setDrift({true, 0, 3, 0.1});
    rig.restart();
    // The position is kept as reckoned, not as first set: after the restart it is within 10 m of
    // where the ship had got to.
    EXPECT_LT(position().distanceTo(reckoned), 10);
    advance(59'500);
    // The same drift is set once more. 0.1 hours are 360 s, of which 59.5 have passed, so about
    // 300 are left and the timer shows them as negative. Neither the restart nor the repeated call
    // starts the time anew.
    rig.manager->setDrift({true, 0, 3, 0.1});
    EXPECT_NEAR(rig.manager->getDriftTimer(), -300, 2);
    const auto motion = rig.last<GnssCogSog>();
    EXPECT_NEAR(motion.sog, 5, 1e-3);
    EXPECT_NEAR(motion.cog, 53.13, 0.01);

    // 59.5 and 302 s make 361.5, just beyond the 360 of the drift, so the timer has reached zero
    // or more.
    advance(302'000);
    EXPECT_GE(rig.manager->getDriftTimer(), 0);
    // A duration of 0 means a drift without an end, for which there is no timer to show. INT_MIN
    // stands for that.
    rig.manager->setDrift({true, 0, 3, 0});
    EXPECT_EQ(rig.manager->getDriftTimer(), INT_MIN);
    rig.manager->setManualPosition({0, 0, false});
    // In order: the position set by hand, reckoning by heading and speed, the drift added, the
    // same again after the restart, the drift run out, the drift without an end, and manual input
    // switched off.
    EXPECT_THAT(switches(rig), ElementsAre("MAN", "DR", "EP", "EP", "DR", "EP", ""));
}

TEST(ManualInput, CorrectsMeasuredValuesOnly)
{
    SensorRig rig;
    rig.manager->setPositionCorrection(0.5, 1);
    rig.manager->setHeadingCorrection(-15);
    rig.manager->setSpeedCorrection(0.5);
    // The corrections are read back from the state file here, so the values below show both that
    // they are stored and that they are applied.
    rig.restart();

    const auto position = rig.decode<GnssLatLon>(fixAt(10, 179.5));
    // 179.5 + 1 is 180.5, which is wrapped to -179.5. The heading wraps likewise below: 10 - 15 is
    // -5 and becomes 355.
    EXPECT_TRUE(position.latitude == 10.5 && position.longitude == -179.5 && position.deltaLon == 1);
    EXPECT_EQ(rig.decode<CompassHeading>("$HEHDT,10.0,T").heading, 355);
    EXPECT_EQ(rig.decode<SpeedTroughWater>("$VWVHW,,,,,6.0,N,,").speed, 6.5);

    // A heading set by hand is delivered as it is. With the correction of -15 it would be 108.5.
    // The measured one fed after it does not displace it.
    rig.manager->setManualHeading({123.5, true});
    rig.feed("$HEHDT,10.0,T");
    EXPECT_EQ(rig.last<CompassHeading>().heading, 123.5);
    rig.manager->setManualHeading({123.5, false});
    EXPECT_THAT(switches(rig, SensorDatatype::Heading), ElementsAre("HDG1", "MAN", "HDG1"));
}

// If a file can't be read, the manager starts without what it holds. Saving that state later would
// wipe out the operator's data, so the file must stay as it was through all that follows.
TEST(ManualInput, AStateFileThatCannotBeReadIsNeverWrittenOver)
{
    // Without its last 3 bytes the file lacks its closing brackets and no longer parses.
    const auto cutShort = [](const QString &path) { writeFile(path, readFile(path).chopped(3)); };
    // Adds 17 MiB of spaces. They are harmless to JSON, so the size alone can be the reason for
    // refusing the file.
    const auto tooLarge = [](const QString &path) { writeFile(path, readFile(path) + QByteArray(17 << 20, ' ')); };
    // The plus turns each lambda into a plain function pointer. The braced list needs one common
    // type, and the lambdas have a type of their own each.
    for (const std::function<void(const QString &)> &spoil :
         {+withoutPermission, +folderInstead, +cutShort, +tooLarge}) {
        SensorRig rig({"file:/nowhere"});
        // A manual heading and a newly heard sensor give both files some content, and destroying
        // the manager makes sure that they are written before they are spoilt.
        rig.manager->setManualHeading({90, true});
        rig.feed("$HEHDT,10.0,T", "file:/nowhere");
        rig.manager.reset();
        const QStringList files = {rig.folder.filePath("manual-input.json"),
                                   rig.folder.filePath("listed-sensors.json")};
        // Drops the event of the heading sensor listed above, so that the count after the restart
        // is that of the new sounder alone.
        rig.events.take<SensorConfig>(Events::SensorConfigChanged);
        std::map<QString, QByteArray> kept;
        for (const QString &file : files) {
            spoil(file);
            kept[file] = readFile(file);
        }
        {
            const WithoutPermissionOverride asAnyone;
            rig.restart();
        }
        const auto reports = rig.events.take<StoreWrites>(Events::StoreWrites);
        // One report for each of the two files, as either of them can be spoilt without the other.
        EXPECT_EQ(std::ranges::count(reports, true, &StoreWrites::isStandalone), 2);
        // Gives the manager something new to save for both files. The sounder is still listed and
        // announced, though it cannot be written down.
        rig.manager->setManualHeading({180, true});
        rig.feed("$SDDPT,5.0,0.5", "file:/nowhere");
        EXPECT_EQ(rig.events.take<SensorConfig>(Events::SensorConfigChanged).size(), 1);
        rig.manager.reset();
        // The comparison is made inside EXPECT_TRUE so that a failure prints the name of the file
        // and not its 17 MiB of content.
        for (const QString &file : files)
            EXPECT_TRUE(readFile(file) == kept[file]) << qPrintable(file);
    }
}

} // namespace
} // namespace test
