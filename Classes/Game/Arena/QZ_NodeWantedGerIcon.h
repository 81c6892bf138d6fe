// The general icon of the wanted screens: a required kind's placeholder or a chosen general.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Layout "obj_wanted_ger". "onIconClick" opens the general chooser for this icon's kind on the
// start popup it stands in.
class QZ_NodeWantedGerIcon : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // A placeholder of the kind; null (logged) without its general template.
    static QZ_NodeWantedGerIcon* create(uint16_t typeId);
    // A chosen general of the player; null (logged) when not owned or without a template.
    static QZ_NodeWantedGerIcon* create(uint64_t gerId);
    ~QZ_NodeWantedGerIcon() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setMenuTouch(bool on);
    void onIconClick(engine::Ref* sender);
    uint64_t getGerId() const { return m_gerId; }
    uint16_t getTypeId() const { return m_typeId; }

private:
    QZ_NodeWantedGerIcon() = default;
    bool buildPlaceholder(uint16_t typeId);
    bool buildChosen(uint64_t gerId);

    uint64_t m_gerId = 0;
    uint16_t m_typeId = 0;
    engine::Sprite* sprite_face1 = nullptr;
    engine::Sprite* sprite_face2 = nullptr;
    engine::Sprite* sprite_quality = nullptr;
    engine::LabelTTF* text_rank = nullptr;
    engine::Menu* m_pmenu = nullptr;
    engine::Node* m_pActive = nullptr;
};
