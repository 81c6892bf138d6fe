// A non-owning handle on a widget's delegate that stops answering once an engine-object delegate died.
#pragma once

#include "engine/Ref.h"

namespace engine {

// Widgets do not retain their delegates (the delegate is usually the screen that owns the widget).
// When the delegate is also an engine object, its liveness token is kept, so a widget that outlives
// its screen calls nothing freed. A delegate that is not an engine object is trusted as given.
template <class T>
class DelegateHandle {
public:
    void set(T* delegate) {
        m_delegate = delegate;
        Ref* ref = dynamic_cast<Ref*>(delegate);
        m_ref = ref ? WeakRef<Ref>(ref) : WeakRef<Ref>();
        m_isRef = ref != nullptr;
    }
    // The delegate, or none when unset or dead.
    T* get() const {
        if (!m_delegate) return nullptr;
        if (m_isRef && !m_ref.alive()) return nullptr;
        return m_delegate;
    }

private:
    T* m_delegate = nullptr;
    WeakRef<Ref> m_ref;
    bool m_isRef = false;
};

}  // namespace engine
