// The event that comes with a touch callback (no data of its own in this engine).
#pragma once

namespace engine {

class Event {};

}  // namespace engine
