// The main scene: the hub of the game after login, with its screen router.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}
class RewardTempleteValue;
class SerBuffer;
class QZ_LayerMap;
class QZ_LayerPveCommand;
class QZ_LayerPvpCommand;
class QZ_LayerRoleInfoHeader;
class QZ_LayerWarningHeader;

// The running scene's child with tag 101; every part of the game finds it there. It owns the
// command bar (the scene's child 107, "ccbfiles/gui_main_command.ccbi": six main buttons for groups
// 1 to 6, the menu bar and two effect nodes), the role-info header, the warning header, the map
// layer, the drop-down PvE and PvP menus and the current screen (its sub layer). enterLayer(group,
// screen, flag) opens a top-level screen of a feature; it sends nothing itself. It reads the
// daily-reward draw reply 11006, the invitation-code reply 11821 and the boss-mode push 12501
// (after the events data, which registered first). Main thread only.
class QZ_SceneMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTag = 101;
    static constexpr int kButtons = 6;
    static constexpr const char* kCommandLayout = "ccbfiles/gui_main_command.ccbi";
    static constexpr int kMaxRewardRows = 4;

    // A new scene holding a new main scene (tag 101, z-order 0).
    static engine::Scene* scene();
    // Constructs and initialises a main scene for that scene; none when init fails.
    static QZ_SceneMain* create(engine::Scene* scene);
    // The main scene of the running scene, or none.
    static QZ_SceneMain* getRunning();
    // The running main scene; without one the director goes back to its root scene, which a new
    // main scene replaces.
    static QZ_SceneMain* getOrMake();
    // Pushes the window as a child of the running main scene's current screen; nothing without a
    // window or a main scene.
    static void showCommonView(QZ_LayerWindow* window);

    QZ_SceneMain();
    ~QZ_SceneMain() override;

    // --- own hooks, in their slot order
    using QZ_LayerWindow::init;
    virtual bool init(engine::Scene* scene);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual int getSubLayerStatus() const { return m_subLayerStatus; }
    virtual void setSubLayerStatus(int v) { m_subLayerStatus = v; }
    virtual int getMainLayerStatus() const { return m_mainLayerStatus; }
    virtual void setMainLayerStatus(int v) { m_mainLayerStatus = v; }
    virtual int getRoleInfoHeaderOrder() const { return m_roleInfoHeaderOrder; }
    virtual void setRoleInfoHeaderOrder(int v) { m_roleInfoHeaderOrder = v; }
    virtual int getMenuOrder() const { return m_menuOrder; }
    virtual void setMenuOrder(int v) { m_menuOrder = v; }
    virtual int getMenuPriority() const { return m_menuPriority; }
    virtual void setMenuPriority(int v) { m_menuPriority = v; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onEnter() override;
    void onExit() override;

    // The screen router: logs "QZ_SceneMain::enterLayer %d %d %d", takes the statuses, then builds
    // the group's screen and puts it in place (see the table in QZ_SceneMain.cpp); an unknown group
    // logs "enter layer failed. maintype:%d, subtype:%d". The command menus close last.
    void enterLayer(int mainType, int subType, bool flag);

    QZ_LayerRoleInfoHeader* getLayerRoleInfoHeader() const { return m_roleInfoHeader.get(); }
    QZ_LayerWarningHeader* getLayerWarningHeader() const { return m_warningHeader.get(); }
    QZ_LayerMap* getLayerMap() const { return m_layerMap.get(); }
    engine::Menu* getMainMenu() const { return m_pMenu; }
    // The current screen, whatever kind it is.
    QZ_LayerWindow* getLayerMain() const { return getSubLayer(); }
    QZ_LayerPveCommand* getPveCommand() const { return m_pveCommand.get(); }
    QZ_LayerPvpCommand* getPvpCommand() const { return m_pvpCommand.get(); }
    engine::MenuItemImage* getButton(int index) const { return index >= 0 && index < kButtons ? m_pButton[index] : nullptr; }
    engine::Node* getBossEffectNode() const { return m_pNodeBossEffect; }
    engine::Node* getEnergyEffectNode() const { return m_pNodeEnergyEffect; }
    bool isCommandHidden() const { return m_commandHidden; }
    int getPendingDailyRewards() const { return m_pendingDailyRewards; }
    // The reward rows collected and not shown yet.
    engine::Array* getRewardRows() const { return m_rewardRows; }

    void hideCommand();
    void showCommand();
    void refreshZOrder();
    void refreshTouchPriorty() {}
    void animaitionOver() {}
    bool onEnterLayerRoleInfoHeader();
    bool onExitLayerRoleInfoHeader();
    bool onEnterLayerWarningHeader();
    bool onExitLayerWarningHeader();
    bool onEnterLayerMap();
    bool onExitLayerMap();
    void onCloseCommander();
    void updateButton();
    void showFirstLogin();
    // Boss effect rule: HuLao on line and the role at its level, or NanMan on line and the same.
    static bool bossEffectShown();

    // --- buttons of the command bar
    void onMainClicked(engine::Ref* sender);
    void onPVEClicked(engine::Ref* sender);
    void onPVPClicked(engine::Ref* sender);
    void onRoleClicked(engine::Ref* sender);
    void onShopClicked(engine::Ref* sender);
    void onOtherClicked(engine::Ref* sender);

    // --- messages
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_daily_draw(SerBuffer* b);
    void sc_invite_code(SerBuffer* b);
    void sc_boss_state();
    // The first button of the boss prompt: the open boss mode's campaign page, or its limit text.
    void messageboxTipGo(engine::Ref* sender);
    // Up to four rows of a reward list; all collected rows are shown once no reward is pending.
    void showTempleteMessage(const std::vector<RewardTempleteValue*>& rewards);

    void tickOfRecovery(float dt);

private:
    // True (and a log line) when a tutorial runs and this scene does not hold its node.
    bool tutorialBlocks(const char* selector) const;
    void toggleCommander(bool pve);
    void putInPlace(QZ_LayerWindow* screen, bool push, bool hideParent, bool dropChain);
    void raisePrompt(int tag) const;
    void sendInviteCode();

    engine::WeakRef<engine::Scene> m_scene;
    int m_mainLayerStatus = 1;
    int m_subLayerStatus = 0;
    int m_roleInfoHeaderOrder = 0;
    int m_menuOrder = 0;
    int m_menuPriority = 0;
    bool m_commandHidden = false;
    int m_pendingDailyRewards = 0;
    bool m_inviteRegistered = false;

    engine::Menu* m_pMenu = nullptr;
    engine::MenuItemImage* m_pButton[kButtons] = {};
    engine::Sprite* m_pMenuBar = nullptr;
    engine::Node* m_pNodeBossEffect = nullptr;
    engine::Node* m_pNodeEnergyEffect = nullptr;

    engine::WeakRef<QZ_LayerRoleInfoHeader> m_roleInfoHeader;
    engine::WeakRef<QZ_LayerWarningHeader> m_warningHeader;
    engine::WeakRef<QZ_LayerMap> m_layerMap;
    engine::WeakRef<QZ_LayerPveCommand> m_pveCommand;
    engine::WeakRef<QZ_LayerPvpCommand> m_pvpCommand;
    engine::Array* m_rewardRows = nullptr;  // retained
};
