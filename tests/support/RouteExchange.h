#pragma once

#include <functional>
#include <vector>

namespace test {

class Harness;

/// Gives the running module the route exchange, and hands it the two events that this edition does not accept.
void enableRouteExchange(Harness &harness);

/// While it lives, the module learns nothing of how its writes went, as with a port that is slow to write a long route;
/// `release` tells it of those held back, in order.
class HeldWrites
{
public:
    HeldWrites();
    ~HeldWrites();
    HeldWrites(const HeldWrites &) = delete;
    HeldWrites &operator=(const HeldWrites &) = delete;

    int count() const { return int(m_held.size()); }
    void release();

private:
    friend void enableRouteExchange(Harness &harness);

    std::vector<std::function<void()>> m_held;
};

} // namespace test
