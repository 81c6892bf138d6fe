// The pool of objects whose release is deferred to the end of the current frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Main-thread pool; the director clears it as the last step of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* obj);
    // Releases every object added so far; objects added while clearing wait for the next clear.
    void clear();
    bool contains(const Ref* obj) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    bool m_clearing = false;
};

}  // namespace engine
