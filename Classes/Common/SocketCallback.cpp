/*
 * Stores number and handler, and wraps the owner weakly, unretained.
 */
#include "Common/SocketCallback.h"

SocketCallback::SocketCallback(uint16_t proto, engine::SEL_CallFuncND func, engine::Ref* owner)
    : m_proto(proto), m_owner(owner), m_func(func) {}
