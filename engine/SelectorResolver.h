// The owner hook that turns selector names of a layout into handlers of a screen.
#pragma once

#include <string>

#include "engine/Selectors.h"

namespace engine {

// Called by the layout reader for "block" properties of menu items, "ccControl" properties of
// controls and callback keyframes of timelines, on the target the property names (the owner or the
// document's root). Answer the handler, or none when the name is not one of yours. Callback
// keyframes are rare, so their hook answers none unless overridden.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    virtual SEL_ControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) = 0;
    // Called with the timeline's document root as argument when the keyframe's time is reached.
    virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const std::string& selectorName) {
        (void)target;
        (void)selectorName;
        return nullptr;
    }
};

}  // namespace engine
