// What the guild's member row and energy row share: their members, the head and the member's lines.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_GuildMemberTemplete;
namespace engine {
class LabelTTF;
class MenuItemImage;
class Sprite;
}

// A row of one member: its layout, then the head layout "ccbfiles/obj_role_unit4.ccbi" read into
// the same owner under "m_pGuildOfficalHead". Drawn around its own origin (lists put it at the
// centre of a cell). A row without a member (a list's probe for the row size) draws nothing.
class GuildMemberRow : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kHeadLayout = "ccbfiles/obj_role_unit4.ccbi";
    static constexpr const char* kFaceSheet = "pic_2.plist";

    ~GuildMemberRow() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The content size of "nodeSize".
    engine::Size get_node_size() const;
    QZ_GuildMemberTemplete* getMember() const { return m_member; }
    // The member is the player.
    bool isPlayer() const;

protected:
    bool initRow(QZ_GuildMemberTemplete* member, const char* layout);
    // The head (the title's face by gender, the rebirth tag), the office, name, level, power, the
    // weekly contribution and, through the keys' texts, the total contribution and the join date.
    void drawMember(const char* contributionKey, const char* joinKey);
    void drawHead();

    QZ_GuildMemberTemplete* m_member = nullptr;  // retained
    engine::LabelTTF* m_pGuildName = nullptr;
    engine::LabelTTF* m_pGuildOwnerLevel = nullptr;
    engine::LabelTTF* m_pGuildOfficalPosition = nullptr;
    engine::LabelTTF* m_pGuildJoinTime = nullptr;
    engine::LabelTTF* m_pGuildMemberPower = nullptr;
    engine::LabelTTF* m_pGuildContributionWeek = nullptr;
    engine::LabelTTF* m_pGuildContributionAll = nullptr;
    engine::Node* m_pGuildOfficalHead = nullptr;
    engine::Node* m_pNotGiveActivity = nullptr;
    engine::Node* m_pHasGiveActivity = nullptr;
    engine::MenuItemImage* m_pGiveActivity = nullptr;
    engine::LabelTTF* TeamName = nullptr;
    engine::Node* nodeSize = nullptr;
    engine::LabelTTF* roleName = nullptr;
    engine::Sprite* roleIcon = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
};
