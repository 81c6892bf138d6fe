// The lieutenant's batch box: five candidate sets at once, pick one and keep it, or give up.
#pragma once

#include "Game/General/QZ_LayerAidBoxBase.h"

namespace engine {
class MenuItemImage;
}

// Layout "gui_main_propertyrefresh_01". Works on the lieutenant the waiting candidates belong to,
// else on the given one. Rows 1-5 show candidates 0-4; a pick shows only its row, the same pick
// again clears it. The cost is five single re-rolls. A successful 10468 counts one more step of
// task type 6 besides the line-up data's per set (what the server counts is unknown: kept).
class QZ_LayerAidGerBatBox : public QZ_LayerAidBoxBase {
public:
    static constexpr int kRows = 10;
    static constexpr int kShownRows = 5;

    static QZ_LayerAidGerBatBox* create(int position);
    ~QZ_LayerAidGerBatBox() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(int position);
    void onResetWnd() override;
    void reSetCost();

    void onUseThisAttr(int row);
    void onLockSpecialRoleClick(engine::Ref* sender);
    void onLockAtkClick(engine::Ref* sender);
    void onLockHpClick(engine::Ref* sender);
    void onBatRefreshClick(engine::Ref* sender);
    void onSaveClick(engine::Ref* sender);
    void onBackClick(engine::Ref* sender, unsigned int event);
    void onCloseClick();
    void onGiveUp(engine::Ref* sender);
    void goReroll(engine::Ref* sender);
    void goKeep(engine::Ref* sender);
    void onUseThisAttr1(engine::Ref* sender);
    void onUseThisAttr2(engine::Ref* sender);
    void onUseThisAttr3(engine::Ref* sender);
    void onUseThisAttr4(engine::Ref* sender);
    void onUseThisAttr5(engine::Ref* sender);
    void onUseThisAttr6(engine::Ref* sender);
    void onUseThisAttr7(engine::Ref* sender);
    void onUseThisAttr8(engine::Ref* sender);
    void onUseThisAttr9(engine::Ref* sender);
    void onUseThisAttr10(engine::Ref* sender);

    int getSelected() const { return m_selected; }
    engine::Node* getRow(int n) const { return n >= 1 && n <= kRows ? m_pRow[n - 1] : nullptr; }
    engine::LabelTTF* getRowAttack(int n) const { return n >= 1 && n <= kRows ? m_pRowAtk[n - 1] : nullptr; }

protected:
    void onReply(uint16_t number, uint8_t first, uint8_t second) override;

private:
    QZ_LayerAidGerBatBox() = default;
    using QZ_LayerWindow::init;
    void reroll();
    void showRows();

    int m_selected = 0;
    engine::SpriteFrame* m_rowFrames[kRows][2] = {};  // retained: normal, selected
    engine::Node* m_pRow[kRows] = {};
    engine::LabelTTF* m_pRowSpecial[kRows] = {};
    engine::LabelTTF* m_pRowAtk[kRows] = {};
    engine::LabelTTF* m_pRowHp[kRows] = {};
    engine::MenuItemImage* m_pPick[kRows] = {};
    engine::LabelTTF* m_pLabelSpecialName = nullptr;
    engine::LabelTTF* m_pSpecialName = nullptr;
    engine::LabelTTF* m_pAtkName = nullptr;
    engine::LabelTTF* m_pHpName = nullptr;
    engine::LabelTTF* m_pLabelAtkNum = nullptr;
    engine::LabelTTF* m_pLabelHpNum = nullptr;
    engine::Node* m_pNode0 = nullptr;
};
