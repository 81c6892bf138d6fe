// One buff row of the blood-war shop (the goods row with a description, the buff table and 20223).
#pragma once

#include "Game/BloodWar/QZ_NodeBloodWarShopGood.h"

// Layout "obj_bloodwar_shop_buff".
class QZ_NodeBloodWarShopBuff : public QZ_NodeBloodWarShopGood {
public:
    static QZ_NodeBloodWarShopBuff* create(int id, int times);
    ~QZ_NodeBloodWarShopBuff() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    QZ_NodeBloodWarShopBuff() = default;
    BWShopTemplate* entry() const override;
    void buy() const override;
    void showDescription(BWShopTemplate* t) override;

    engine::LabelTTF* m_descLab = nullptr;
};
