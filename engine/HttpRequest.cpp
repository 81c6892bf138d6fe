/*
 * Keeps the answer target alive by a counted reference and names request types for display.
 */
#include "engine/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() { safeRelease(m_target); }

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    // Retained before the old one is released, so setting the same target again cannot drop its
    // last reference.
    safeRetain(target);
    safeRelease(m_target);
    m_target = target;
    m_selector = selector;
}

const char* HttpRequest::typeName(Type type) {
    switch (type) {
        case Type::Get: return "GET";
        case Type::Post: return "POST";
        case Type::Put: return "PUT";
        case Type::Delete: return "DELETE";
    }
    return "GET";
}

}  // namespace engine
