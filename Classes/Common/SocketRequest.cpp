/*
 * Routes the class's heap allocations through SocketMemory, passing the size both ways.
 */
#include "Common/SocketRequest.h"

#include "Common/SocketMemory.h"

void* SocketRequest::operator new(size_t bytes) { return SocketMemory::take(bytes); }
void SocketRequest::operator delete(void* p, size_t bytes) { SocketMemory::give(p, bytes); }
