// The treasure scramble's rob screen (PvP screen 32).
#pragma once

#include <cstdint>

#include "Game/Arena/QZ_TreasureDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItem;
class MenuItemImage;
class SpriteFrame;
}
class QZ_LayerComposeShow;

// Layout "gui_main_pvprp_2": the rob tab (a new treasure page each time) and the plunder report
// tab, the chances with the time to the next one, and the switch between single and one-key rob.
// It turns a treasure unit's button into compose (a complete unit), a targets request, a one-key
// raid series, or the offer to buy chances.
class QZ_TreasureRobTable : public QZ_LayerWindow, public engine::SelectorResolver, public QZ_TreasureDelegate {
public:
    enum Tab { kRobTab = 1, kMailTab = 2 };

    static QZ_TreasureRobTable* create();
    static QZ_TreasureRobTable* getCurrentInstance();
    ~QZ_TreasureRobTable() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onEnter() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void OnClickRob(engine::Ref* sender);
    void OnClickMail(engine::Ref* sender);
    void OnchangeClick(engine::Ref* sender);

    void setCompose(QZ_LayerComposeShow* page) { m_page = page; }
    QZ_LayerComposeShow* getCompose() const { return m_page; }
    void updateComposeItem();
    void timeTick(float dt);

    void onControlButtonClicked(QZ_NodeTreasureUint* unit) override;
    void cs_plunder_get_target_by_compose(uint16_t composeID, bool reuse) override;
    void sc_plunder_get_target_by_compose(SerBuffer* buffer) override;
    void cs_plunder_raids(uint16_t composeID);
    void sc_plunder_raids(SerBuffer* buffer);

    int getTab() const { return m_tab; }
    uint16_t getComposeID() const { return m_composeID; }

private:
    QZ_TreasureRobTable();
    bool init() override;
    void listen(uint16_t number);
    void forget(uint16_t number);
    void showChances();
    void showContent(engine::Node* content);
    void offerChances();

    QZ_LayerComposeShow* m_page = nullptr;         // in "m_pContainer"
    QZ_NodeTreasureUint* m_selected = nullptr;     // retained
    engine::SpriteFrame* m_frames[2][2] = {};      // [mail, rob][normal, selected], retained
    int m_tab = kMailTab;
    uint16_t m_composeID = 0;
    bool m_changeAllowed = true;
    engine::LabelTTF* m_pMailNum = nullptr;
    engine::MenuItemImage* m_pRobMail = nullptr;
    engine::MenuItemImage* m_pTreasureRob = nullptr;
    engine::LabelTTF* m_pRestCount = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pNodeMailNum = nullptr;
    engine::LabelTTF* m_pTimes = nullptr;
    engine::LabelTTF* m_pRecovery = nullptr;
    engine::LabelTTF* m_pShowOneKey = nullptr;
    engine::LabelTTF* m_pShowRob = nullptr;
    engine::MenuItem* m_pItemChange = nullptr;
};
