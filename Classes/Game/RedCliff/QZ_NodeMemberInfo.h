// One member cell of the red cliff preparation screen: face, name, level and fight power.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class QZ_NodeMemberInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_member.ccbi";

    static QZ_NodeMemberInfo* create();
    ~QZ_NodeMemberInfo() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The name is green on the own side, red on the other, orange for the player; a title without
    // a row leaves the layout's face.
    void setInfo(const std::string& name, bool isMale, uint8_t title, uint64_t fightPower, uint16_t level,
                 uint32_t roleId, bool ownSide);

private:
    QZ_NodeMemberInfo() = default;

    engine::Sprite* m_pHead = nullptr;
    engine::LabelTTF* m_pFighterPower = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};
