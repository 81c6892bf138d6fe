// A star template: the attributes of its steps by position.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_Property.h"
#include "Game/General/QZ_GerstarAttri.h"
#include "engine/Ref.h"

// The id general templates name in getSuperGer and getSuperGer2. The attributes are owned; the
// first attribute of a position is kept.
class QZ_GerStarDelTemplete : public engine::Ref {
    QZ_PROPERTY(uint32_t, OpenID)

public:
    ~QZ_GerStarDelTemplete() override {
        for (auto& a : m_attributes) a.second->release();
    }
    // The attribute stored under exactly that position, or none.
    QZ_GerstarAttri* getAttriByPos(int pos) const {
        auto it = m_attributes.find(pos);
        return it == m_attributes.end() ? nullptr : it->second;
    }
    // Takes over the caller's reference; false (and released) when the position is taken.
    bool addAttri(QZ_GerstarAttri* attri) {
        if (m_attributes.emplace(attri->getPos(), attri).second) return true;
        attri->release();
        return false;
    }
    const std::map<int, QZ_GerstarAttri*>& getAttriMap() const { return m_attributes; }

private:
    std::map<int, QZ_GerstarAttri*> m_attributes;
};
