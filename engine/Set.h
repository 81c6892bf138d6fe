// An unordered collection of distinct engine objects (the touches of one event), retained.
#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

// Keeps insertion order so that dispatch is deterministic.
class Set : public Ref {
public:
    static Set* create();
    Set() = default;
    ~Set() override;

    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    unsigned count() const { return static_cast<unsigned>(m_data.size()); }
    // Any member (the first added), or none when empty.
    Ref* anyObject() const { return m_data.empty() ? nullptr : m_data.front(); }

    std::vector<Ref*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_data.end(); }

private:
    std::vector<Ref*> m_data;
};

}  // namespace engine
