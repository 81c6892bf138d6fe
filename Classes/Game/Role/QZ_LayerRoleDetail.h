// The role detail popup: the lord's full record with live count-downs of the recovering counters.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class LabelFX;
namespace engine {
class LabelTTF;
class MenuItem;
class Sprite;
}

// Layout "ccbfiles/gui_role_infomation.ccbi", added by the role info header to the running scene
// at z-order 3 with tag 114. Counts down to the next energy, discovery, PvP and plunder point every
// second (signed: a time already past counts 0). Registered for 10106, 10114 to 10117 and 15402
// while it lives. From it the player buys energy, recharges, opens the rebirth screen, the talent
// page and the head-picture screen.
class QZ_LayerRoleDetail : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_role_infomation.ccbi";

    static QZ_LayerRoleDetail* create();
    QZ_LayerRoleDetail();
    ~QZ_LayerRoleDetail() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The rebirth frame of the role's rebirth row (nothing changes before the first rebirth).
    void refreshRebornFrame();
    // The count-down step (the argument is unused).
    void tick(float dt);
    // The seconds from the server time to a recovery time, signed (negative once it has passed).
    static int64_t secondsTo(uint32_t nextTime, uint32_t serverTime);

    void onCommitClicked(engine::Ref* sender, unsigned int controlEvent);
    void onDetailClicked(engine::Ref* sender, unsigned int controlEvent);
    void changeTalentClick(engine::Ref* sender, unsigned int controlEvent);
    void changePicClick(engine::Ref* sender, unsigned int controlEvent);
    void onBuyEnergeClick(engine::Ref* sender);
    void onChargeClick(engine::Ref* sender);
    void onRebornClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

protected:
    // The record's labels.
    void fillLabels();
    // The four counters' count labels, each by its own text.
    void setEnergyText();
    void setDiscoveryText();
    void setPvpText();
    void setPlunderText();
    // Adds the head-picture screen over this one.
    void openChangePic();
    bool belowTalentLimit() const;

    LabelFX* roleName = nullptr;
    engine::LabelTTF* roleTitle = nullptr;
    engine::LabelTTF* roleLevel = nullptr;
    engine::LabelTTF* roleExp = nullptr;
    engine::LabelTTF* roleVip = nullptr;
    engine::LabelTTF* roleGold = nullptr;
    engine::LabelTTF* roleGoldUse = nullptr;
    engine::LabelTTF* roleCoin = nullptr;
    engine::LabelTTF* roleReputation = nullptr;
    engine::LabelTTF* roleEnergy = nullptr;
    engine::LabelTTF* roleEnergyNextRecoryTime = nullptr;
    engine::LabelTTF* roleDiscoveryTime = nullptr;
    engine::LabelTTF* roleDisNextRecoryTime = nullptr;
    engine::LabelTTF* rolePVPTimes = nullptr;
    engine::LabelTTF* m_pNextPvp = nullptr;
    engine::LabelTTF* rolePlunderTimes = nullptr;
    engine::LabelTTF* m_pNextPlunder = nullptr;
    engine::LabelTTF* roleSinglePVPTImes = nullptr;
    engine::Sprite* m_pRoleCard = nullptr;
    engine::Sprite* m_pSpriteRebornTag = nullptr;
    engine::MenuItem* m_pItemReborn = nullptr;
    engine::LabelTTF* m_pLabelReborn = nullptr;
    engine::LabelTTF* m_pTalentName = nullptr;
    engine::LabelTTF* m_pTalentAttr = nullptr;
    engine::Node* m_pChangeNode = nullptr;
};
