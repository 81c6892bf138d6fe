// What the equipment pages share (the own general's page, the line-up page and the other team's
// page): the general's name, level, attack, HP, power, stars and destinies, three item slots and
// three treasure slots with their names and covers, and the lieutenants' bonus labels.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class EquipGerPage : public QZ_LayerWindow {
public:
    ~EquipGerPage() override;
    // "node_equipment", "node_treasure", "item1".."item3" with "itemname1".., "baoitem1".."baoitem3"
    // with "baoitem1name".., "destinyName1".."destinyName5", "star1".."star8", "m_pGerName",
    // "m_pLevel", "m_pAttack", "m_pLife", "m_pFightPower", "m_pNodeLimit20"/"30"/"40" (the treasure
    // covers), "m_pAidAddAtk", "m_pAidAddHp".
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::LabelTTF* getNameLabel() const { return m_pGerName; }
    engine::LabelTTF* getAttackLabel() const { return m_pAttack; }
    engine::LabelTTF* getLifeLabel() const { return m_pLife; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getFightPowerLabel() const { return m_pFightPower; }
    engine::Sprite* getStar(int k) const { return k >= 0 && k < 8 ? m_pStar[k] : nullptr; }
    engine::LabelTTF* getItemName(int k) const { return k >= 0 && k < 3 ? m_pItemName[k] : nullptr; }
    engine::LabelTTF* getDestinyLabel(int k) const { return k >= 0 && k < 5 ? m_pDestiny[k] : nullptr; }
    engine::LabelTTF* getBaoName(int k) const { return k >= 0 && k < 3 ? m_pBaoName[k] : nullptr; }
    engine::Node* getTreasureCover(int k) const { return k >= 0 && k < 3 ? m_pNodeLimit[k] : nullptr; }
    engine::Node* getTreasureBlock() const { return m_pNodeTreasure; }
    engine::LabelTTF* getAidAddAtk() const { return m_pAidAddAtk; }
    engine::LabelTTF* getAidAddHp() const { return m_pAidAddHp; }

protected:
    EquipGerPage() = default;

    engine::Node* m_pNodeEquipment = nullptr;
    engine::Node* m_pNodeTreasure = nullptr;
    engine::Node* m_pItem[3] = {};
    engine::LabelTTF* m_pItemName[3] = {};
    engine::Node* m_pBao[3] = {};
    engine::LabelTTF* m_pBaoName[3] = {};
    engine::LabelTTF* m_pDestiny[5] = {};
    engine::Sprite* m_pStar[8] = {};
    engine::LabelTTF* m_pGerName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pAttack = nullptr;
    engine::LabelTTF* m_pLife = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Node* m_pNodeLimit[3] = {};
    engine::LabelTTF* m_pAidAddAtk = nullptr;
    engine::LabelTTF* m_pAidAddHp = nullptr;
};
