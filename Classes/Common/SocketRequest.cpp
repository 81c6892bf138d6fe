#include "Common/SocketRequest.h"

// Everything is inline; the request owns its buffer by value.
