// One receiver registration of the socket layer: a message number, an owner and its handler.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/Selectors.h"

// A registration made with registerResponseObject. The owner is held weakly (never retained):
// an owner must unregister before it goes, and one that did not is seen as gone, not touched.
class SocketCallback : public engine::Ref {
public:
    SocketCallback(uint16_t proto, engine::SEL_CallFuncND func, engine::Ref* owner);

    virtual uint16_t getProto() const { return m_proto; }
    virtual void setProto(uint16_t proto) { m_proto = proto; }
    // The owner while it is alive and registered; nullptr once cleared or destroyed.
    virtual engine::Ref* getOwner() const { return m_owner.get(); }
    virtual void setOwner(engine::Ref* owner) { m_owner = engine::WeakRef<engine::Ref>(owner); }
    virtual engine::SEL_CallFuncND getFunc() const { return m_func; }
    virtual void setFunc(engine::SEL_CallFuncND func) { m_func = func; }

    // The weak handle itself (copied into requests on the receive thread).
    const engine::WeakRef<engine::Ref>& ownerHandle() const { return m_owner; }
    // True when this registration is owner's (alive) for that number.
    bool matches(uint16_t proto, const engine::Ref* owner) const {
        return m_proto == proto && isOwnedBy(owner);
    }
    bool isOwnedBy(const engine::Ref* owner) const { return owner && m_owner.raw() == owner && m_owner.alive(); }

private:
    uint16_t m_proto;
    engine::WeakRef<engine::Ref> m_owner;
    engine::SEL_CallFuncND m_func;
};
