/*
 * Creates the integer autoreleased, so a caller must retain it to keep it.
 */
#include "engine/Integer.h"

namespace engine {

Integer* Integer::create(int value) {
    return autoreleased(new Integer(value));
}

}  // namespace engine
