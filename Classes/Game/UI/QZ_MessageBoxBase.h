// The base of the message service's boxes: a layer built from one layout file with itself as owner.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// Keeps the layout's animation manager (one counted reference, released when destroyed). The base
// binds no member and resolves no selector; each box binds its own with the layout macros.
class QZ_MessageBoxBase : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    ~QZ_MessageBoxBase() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

    // The strip scaling of the toasts and the banner: anchor at the centre and a vertical scale by
    // the number of lines (1 unchanged, 2 1.3, 3 1.7, 4 2.2, 5 2.7; any other leaves it as it is).
    static void scaleStrip(engine::Node* strip, float lines);

    // Clears the animation-completed callback and removes the box with cleanup (it is destroyed
    // after the frame): the end of every box.
    void removeSelf();

protected:
    // Reads the layout (the root added with z-order 0); the root or none.
    engine::Node* loadLayout(const std::string& file);
    // Routes the end of any timeline of the layout to the box's end (removeSelf).
    void endWithTimelines();
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
