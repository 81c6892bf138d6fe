/*
 * Defines the shared transcript pointer, null until a test sets it.
 */
#include "support/LayoutProbes.h"

namespace testsupport {

Transcript* LoadedLayer::s_transcript = nullptr;

}  // namespace testsupport
