// A data manager's own dispatcher, registered and unregistered by lists of its delegate types.
#pragma once

#include <memory>
#include <vector>

#include "Common/Dispacher.h"
#include "engine/Log.h"

// Owns one Dispacher; T is the manager's delegate type enumeration (values 1 to 255).
template <class T>
class DispacherRegister {
public:
    DispacherRegister() : m_dispacher(new Dispacher()) {}

    // Registers the handler for each type in order; a type outside 1..255 is skipped with a log
    // line. 0 for an empty list, else 1.
    int registDelegate(engine::Ref* target, SEL_DispachHandler handler, const std::vector<T>& types) {
        if (types.empty()) return 0;
        for (T t : types) {
            int type = static_cast<int>(t);
            if (type < Dispacher::kMinType || type > Dispacher::kMaxType) {
                engine::log("regist delegate failed while trying to regist type :%d!", type);
                continue;
            }
            m_dispacher->registerDelegate(target, handler, type);
        }
        return 1;
    }

    // Removes one registration of the target per listed type.
    void unregistDelegate(engine::Ref* target, const std::vector<T>& types) {
        for (T t : types) {
            int type = static_cast<int>(t);
            if (type < Dispacher::kMinType || type > Dispacher::kMaxType) {
                engine::log("unregister delegate failed while trying to unregister type :%d!", type);
                continue;
            }
            m_dispacher->unregisterDelegate(target, type);
        }
    }

    // Every registration of the target (and every one without a target).
    void unregistDelegate(engine::Ref* target) { m_dispacher->unregisterDelegate(target, 0); }

    // Drops every registration by putting a new empty dispatcher in place; safe inside a dispatch.
    void clear() { m_dispacher.reset(new Dispacher()); }

    bool dispach(T type, SerBuffer* buffer) { return m_dispacher->dispach(static_cast<int>(type), buffer); }
    Dispacher* getDispacher() { return m_dispacher.get(); }

private:
    std::unique_ptr<Dispacher> m_dispacher;
};
