// The blood war's main screen (PvP screen 50).
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_bloodwar_main": the top bar and its four buttons over the sub-screen of the compete
// state. "NOTIFY_BW_OPEN_LAYER" with 0 to 7 shows the number's sub-screen: the first is pushed on
// this screen, a later one replaces the one shown; the top bar stays above (z 999). The shop,
// report and box buttons push their screen in this one's place (while matching, after a box that
// cancels the match). The push 20253 with the event over sends the player to the main layer.
class QZ_LayerBloodWarMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerBloodWarMain* create();
    ~QZ_LayerBloodWarMain() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void enterFuncLayer(int number);
    void receiveNotifyOpen(engine::Ref* object);
    void onServerMsgRecv(engine::Node* node, void* data);
    void goShop(engine::Ref* sender = nullptr);
    void goReport(engine::Ref* sender = nullptr);
    void goOpenBox(engine::Ref* sender = nullptr);

    void onJunYueTaiClick(engine::Ref* sender);
    void onStoreClick(engine::Ref* sender);
    void onFightResultClick(engine::Ref* sender);
    void onRewardClick(engine::Ref* sender);

    engine::Node* getTopBar() const { return m_topBar; }

private:
    QZ_LayerBloodWarMain() = default;
    bool init() override;
    // Opens the screen at once, or after the box that cancels a running match.
    void open(engine::SEL_MenuHandler go);
    void stopMatch();
    void push(QZ_LayerWindow* screen);

    engine::Node* m_topBar = nullptr;
};
