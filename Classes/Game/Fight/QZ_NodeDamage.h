// The floating number that shows a hit-point change, built from digit sprites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// Holds "ccbfiles/efc_damage.ccbi" (member "number", the row of digit sprites from "number.plist")
// and removes itself when the layout's timeline ends.
class QZ_NodeDamage : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/efc_damage.ccbi";
    static constexpr const char* kSheet = "number.plist";

    // Autoreleased; none when the layout cannot be read.
    static QZ_NodeDamage* create(int64_t value, bool critical);
    ~QZ_NodeDamage() override;
    using engine::Node::init;
    bool init(int64_t value, bool critical);

    // The shown text: "+" or "-" (none for 0), the digits with one decimal for 万 above 10,000
    // and for 亿 above 100,000,000, then the unit.
    static std::string textFor(int64_t value);
    // The sprite frame names of a text ("sub.png", "1.png", "point.png", "万.png" ...).
    static std::vector<std::string> frameNamesFor(const std::string& text);

    void whenShowOver();
    void removeNode() {}

    float getDisplayWidth() const { return m_displayWidth; }
    void setDisplayWidth(float width) { m_displayWidth = width; }
    const std::string& getText() const { return m_text; }
    const engine::Color3B& getTextColor() const { return m_color; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return nullptr; }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }

private:
    QZ_NodeDamage() = default;

    engine::Node* m_pNumber = nullptr;  // retained
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
    float m_displayWidth = 0.0f;
    std::string m_text;
    engine::Color3B m_color;
};
