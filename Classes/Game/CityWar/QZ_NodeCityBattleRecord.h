// One fight of a city battle's records: attacker, defender, winner and the replay button.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_FightInfomation;
class CB_Replay;
namespace engine {
class LabelTTF;
}

// Both records retained. The show button asks for the replay (15231); the manager plays it. The
// row drops the wait mask and its 15232 registration on the reply.
class QZ_NodeCityBattleRecord : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleRecord* create(CB_Replay* replay, CB_FightInfomation* info);
    ~QZ_NodeCityBattleRecord() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onShowClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    QZ_PROPERTY(uint32_t, ServerID)

public:
    engine::LabelTTF* getAttackLabel() const { return m_pAttackName; }
    engine::LabelTTF* getDefenceLabel() const { return m_pDefenceName; }
    engine::LabelTTF* getWinnerLabel() const { return m_pName; }

private:
    QZ_NodeCityBattleRecord() = default;
    bool init(CB_Replay* replay, CB_FightInfomation* info);
    CB_Replay* m_replay = nullptr;        // retained
    CB_FightInfomation* m_info = nullptr;  // retained
    engine::LabelTTF* m_pAttackName = nullptr;
    engine::LabelTTF* m_pDefenceName = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pSuccess = nullptr;
};
