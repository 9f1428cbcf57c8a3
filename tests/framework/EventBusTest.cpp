/*
 * Checks that the event bus holds events until the event loop runs, then delivers them in order on
 * the main thread to every handler but the poster's own. Two recorders on separate dispatchers
 * note the ids they get, and settle() lets the queue run between posting and checking.
 */
#include "host/framework/EventBus.h"

#include "support/TestSupport.h"

#include <QThread>

#include <thread>

using namespace qorvanta::event_dispatch;
using testing::ElementsAre;

namespace {

struct Recorder : IEventHandler {
    void onEvent(int id, const EventIdentity &, const std::any &) override
    {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        ids.push_back(id);
    }
    std::shared_ptr<ISynchronizationContext> getSynchronizationContext() override { return nullptr; }
    // Refuses one id, which must then be missing from both lists.
    bool isEventAcceptable(int id) const override { return id != kUnwanted; }

    static constexpr int kUnwanted = 99;
    std::vector<int> ids;
};

} // namespace

TEST(EventBus, DeliversLaterInOrderAndNeverToThePoster)
{
    host::EventBus bus;
    const auto first = std::make_shared<Recorder>();
    const auto second = std::make_shared<Recorder>();
    bus.dispatcherFor("first")->registerEventHandler(first, 1);
    bus.dispatcherFor("second")->registerEventHandler(second, 1);
    const auto post = [dispatcher = bus.dispatcherFor("first")](int id) { dispatcher->postEvent(id, {}, {}); };

    post(1);
    // Joined at once, so that 2 is surely queued before the events that follow.
    std::thread(post, 2).join();
    post(Recorder::kUnwanted);
    bus.post(3, {}, {}, nullptr);
    EXPECT_TRUE(second->ids.empty());
    test::settle();

    // Only 3 was posted without a dispatcher, so only 3 comes back to the first handler.
    EXPECT_THAT(first->ids, ElementsAre(3));
    EXPECT_THAT(second->ids, ElementsAre(1, 2, 3));

    post(4);
    // Event 4 is still waiting here, and stopping must drop it: the count stays at 3.
    bus.stop();
    test::settle();
    EXPECT_EQ(second->ids.size(), 3u);
}
