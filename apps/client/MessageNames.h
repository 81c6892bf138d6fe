// Names of the game messages the road sends and receives, for the runner's trace.
#pragma once

#include <cstdint>
#include <string>

// The client has no table of message names of its own; this short one names the requests of the
// start, the connection and the loading by their sender names, and a reply by its request's name
// ("role_info reply" for 10102). Numbers not in it get an empty name.
namespace MessageNames {
std::string nameOf(uint16_t number);
}
