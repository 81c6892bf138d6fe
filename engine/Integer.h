// A reference-counted integer object, for arrays, user objects and notification payloads.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Integer : public Ref {
public:
    static Integer* create(int value);
    explicit Integer(int value = 0) : m_value(value) {}
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value;
};

}  // namespace engine
