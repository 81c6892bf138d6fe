// The floating damage number of the boss modes: "-N万" in digit frames over the attacker's name.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Damage in units of 10,000 (integer division) as frames of "number.plist", side by side and
// centred on x = 0 inside "m_pNumber"; the layout's timeline removes the node when it ends.
class QZ_NodeHulaoDamage : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kSheet = "number.plist";

    // A null name shows " ".
    static QZ_NodeHulaoDamage* create(uint64_t damage, const char* name);
    ~QZ_NodeHulaoDamage() override;
    using QZ_LayerWindow::init;
    virtual bool init(uint64_t damage, const char* name);
    QZ_DECLARE_LAYOUT_BINDING();

    // The text the frames spell: "-%lld" of damage / 10,000, then "万".
    static std::string textFor(uint64_t damage);
    engine::Node* getNumberNode() const { return m_pNumber; }
    void showOver();

private:
    QZ_NodeHulaoDamage() = default;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::Node* m_pNumber = nullptr;
    engine::LabelTTF* m_pAttackName = nullptr;
};
