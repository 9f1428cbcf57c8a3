#pragma once

namespace test {

class Harness;

/// Gives the running module the route exchange, and hands it the two events that this edition does not accept.
void enableRouteExchange(Harness &harness);

} // namespace test
