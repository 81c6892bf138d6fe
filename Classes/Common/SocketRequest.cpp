#include "Common/SocketRequest.h"

SocketRequest::SocketRequest() : m_buffer(new SerBuffer()) {}

SocketRequest::~SocketRequest() { delete m_buffer; }
