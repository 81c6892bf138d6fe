// The lieutenant's re-roll box: its three attributes, their locks and one re-roll.
#pragma once

#include "Game/General/QZ_LayerAidBoxBase.h"

namespace engine {
class Sprite;
}

// Layout "gui_main_propertyrefresh". Special (a general kind, "%s专属"), attack and HP with
// stars, icons and "+%0.1f%%" values; the cost of a re-roll for the lock count ("10000369") or the
// free re-rolls left ("70000300"). A re-roll (10467 kind 1) over an unlocked attack or HP of
// 1800 or more asks first. The batch box needs VIP 5 ("10000390").
class QZ_LayerAidGerBox : public QZ_LayerAidBoxBase {
public:
    static QZ_LayerAidGerBox* create(int position);
    ~QZ_LayerAidGerBox() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(int position);
    void onResetWnd() override;
    void reSetCost();

    void onRefreshClick(engine::Ref* sender);
    void onFreeRefreshClick(engine::Ref* sender);
    void onBatRefreshClick(engine::Ref* sender);
    void onLockSpecialClick(engine::Ref* sender);
    void onLockAtkClick(engine::Ref* sender);
    void onLockHpClick(engine::Ref* sender);
    void onBackClick(engine::Ref* sender, unsigned int event);
    void goReroll(engine::Ref* sender);

    engine::LabelTTF* getSpecialName() const { return m_pLabelSpecialName; }
    engine::LabelTTF* getAtkNum() const { return m_pAtkNum; }

protected:
    void onReply(uint16_t number, uint8_t first, uint8_t second) override;

private:
    QZ_LayerAidGerBox() = default;
    using QZ_LayerWindow::init;
    void reroll();

    engine::Sprite* m_pStars[3][5] = {};
    engine::Node* m_pNode[3] = {};
    engine::LabelTTF* m_pLabelSpecialName = nullptr;
    engine::LabelTTF* m_pAtkName = nullptr;
    engine::LabelTTF* m_pAtkNum = nullptr;
    engine::LabelTTF* m_pHpName = nullptr;
    engine::LabelTTF* m_pHpNum = nullptr;
    engine::Node* m_pFree = nullptr;
    engine::Node* m_pMoneyRefresh = nullptr;
    engine::LabelTTF* m_pFreeTimes = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
};
