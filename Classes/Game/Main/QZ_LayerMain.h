// The main layer: the screen of router group 1 between features.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Item/ItemManager.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class MenuItemImage;
class SpriteFrame;
}
class QZ_MailEnter;
class QZ_NodeOnlineReward;

// Shows the six battle positions of the line-up, shortcuts into the campaign and PvP modes, the
// scrolling feature menu, two folding trays of feature icons ("xml/index_icon.xml") and the event
// icons, each with its red dot. Every dot is recomputed in onResetWnd (at init and after dirty:
// replies, the returning-player notice, returns with refresh), never per frame. Screens opened from
// a reply are pushed by an action on the next action step, never inside the handler (except the
// special-activity and anniversary screens). A new main layer is made each time group 1 is
// entered. The layer is split over QZ_LayerMain*.cpp: life and replies, clicks, trays and dots.
class QZ_LayerMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 6;
    static constexpr int kSlotEmpty = -1;
    static constexpr int kSlotLocked = -2;
    static constexpr int kTrays = 2;
    static constexpr int kGuideKinds = 8;
    static constexpr float kTrayAnimSeconds = 0.3f;
    static constexpr float kTrayRowHeight = 65.0f;
    static constexpr int kTrayColumns = 5;
    static constexpr float kExploreOpenSeconds = 15.0f;

    // Plain layout nodes bound by name (see kNodeNames in QZ_LayerMain.cpp).
    enum NodeMember : int {
        kMain1, kMain2, kMailPosition, kInvitePosition, kAdventureLock, kNormalLock, kCarbonLock, kPvpLock,
        kPlunderLock, kPvpKingLock, kRewardTitle, kRewardOnline, kMineInvitePos, kCombakPos, kFisrtChargePos,
        kSevenconsumePosition, kSpecialAct, kWealth, kAnniversary, kRank,
        kFctSysEfc, kExploreEffect, kMissionEffect, kAchievementNum, kSignEfc, kDailyNum, kCoinNum, kCoinEfc,
        kRewardLvUpNum, kGerDot, kEqDot, kTreDot, kItemDot, kWarningGuild, kWaringGerLetter, kWaringHome,
        kChartsNum, kInviteEfc, kSpecialEffect, kSevenNum, kAnniversaryWarn,
        kTrayEnhance, kTrayWelware, kEnhanceNum, kWelwareNum,
        kUnusedFirst,  // members that are bound and not used by the code
        kNodeMemberCount = kUnusedFirst + 23
    };
    // Labels bound by name.
    enum LabelMember : int {
        kInfo, kNormalNotice, kCarbornNotice, kPvpNotice, kPlunderNotice, kPvpKingNotice, kAdventureNotice,
        kLabelTime, kTaskNum, kDailyNumLabel, kRewardLvUpNumLabel, kGerNumber, kEqNumber, kTreNumber, kItemNumber,
        kWarningGuildText, kWaringGerLetterText, kEnhanceNumLabel, kWelwareNumLabel,
        kLabelMemberCount
    };

    ENGINE_CREATE_FUNC(QZ_LayerMain)
    QZ_LayerMain();
    ~QZ_LayerMain() override;
    bool init() override;
    void onResetWnd() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The router of the running main scene (flag false); nothing without one.
    void enterLayer(int group, int screen);
    // Opens a sub screen over the main layer by channel (2 ... 16, 57); logs
    // "QZ_LayerMain::enterSubLayer %d".
    void enterSubLayer(int channel);

    // --- state for screens and tests
    int getSlotMap(int slot) const { return slot >= 0 && slot < kSlots ? m_slotMap[slot] : kSlotLocked; }
    int getCurrentChannel() const { return m_currentChannel; }
    int getSpecialRepliesPending() const { return m_specialPending; }
    int getOpenTray() const { return m_openTray; }
    bool isTrayAnimating() const { return m_trayAnimating; }
    engine::Node* getNodeMember(NodeMember m) const { return m_nodes[m]; }
    engine::LabelTTF* getLabelMember(LabelMember m) const { return m_labels[m]; }
    engine::Node* getSlotContainer(int slot) const { return slot >= 0 && slot < kSlots ? m_pGer[slot] : nullptr; }
    engine::Node* getTrayContainer(int tray) const;
    engine::MenuItemImage* getTrayToggle(int tray) const;
    engine::MenuItemImage* getSpecialActivityMenu() const { return m_pSpecialActivityMenu; }
    QZ_MailEnter* getMailEnter() const { return m_mailEnter.get(); }
    // The process-wide time the explore opening has waited, summed over clicks.
    static float getExploreWaited() { return s_exploreWaited; }
    static void resetExploreWaited() { s_exploreWaited = 0; }
    // The numbers registered at construction, in order.
    static const std::vector<uint16_t>& registeredNumbers();

    // --- replies
    void onServerMsgRecv(engine::Node* node, void* data);

    // --- clicks (QZ_LayerMainClicks.cpp)
    void onGer1Click(engine::Ref* sender);
    void onGer2Click(engine::Ref* sender);
    void onGer3Click(engine::Ref* sender);
    void onGer4Click(engine::Ref* sender);
    void onGer5Click(engine::Ref* sender);
    void onGer6Click(engine::Ref* sender);
    void onBattleClicked(engine::Ref* sender);
    void onContactClicked(engine::Ref* sender);
    void onHuLaoClicked(engine::Ref* sender);
    void onPVPRankClicked(engine::Ref* sender);
    void onPVPTreasureClicked(engine::Ref* sender);
    void onPVPKingClicked(engine::Ref* sender);
    void onActivityClicked(engine::Ref* sender);
    void onScrollSettingClicked(engine::Ref* sender);
    void onScrollGerClicked(engine::Ref* sender);
    void onScrollEquipClicked(engine::Ref* sender);
    void onScrollTreasureClicked(engine::Ref* sender);
    void onScrollItemClicked(engine::Ref* sender);
    void onScrollFriendClicked(engine::Ref* sender);
    void onScrollGuildClicked(engine::Ref* sender);
    void onScrollHomeClicked(engine::Ref* sender);
    void onScrollGerLetterClicked(engine::Ref* sender);
    void onScrollClanClicked(engine::Ref* sender);
    void onScrollActiveClicked(engine::Ref* sender);
    void onScrollGonglveClicked(engine::Ref* sender);
    void onDailyRewardClicked(engine::Ref* sender);
    void onTitleRewardClicked(engine::Ref* sender);
    void onLevelRewardClicked(engine::Ref* sender);
    void onClickOpenMission(engine::Ref* sender);
    void OnClickAchievement(engine::Ref* sender);
    void OnClickCharts(engine::Ref* sender);
    void onEvolutClick(engine::Ref* sender);
    void onExploreClick(engine::Ref* sender);
    void onFactorySystemClicked(engine::Ref* sender);
    void onClickOpenCoin(engine::Ref* sender);
    void OnClickSevenConsume(engine::Ref* sender);
    void onOldUserReturnClick(engine::Ref* sender);
    void onFisrtChargeClick(engine::Ref* sender);
    void onInviteClicked(engine::Ref* sender);
    void onMineInviteClick(engine::Ref* sender);
    void OnClickOpenAuto(engine::Ref* sender);
    void OnClickSign(engine::Ref* sender);
    void OnClickPrecious(engine::Ref* sender);
    void OnClickMammon(engine::Ref* sender);
    void OnClickSpecial(engine::Ref* sender);
    void OnClickAnniversary(engine::Ref* sender);
    void OnClickEnhance(engine::Ref* sender);
    void OnClickWalwere(engine::Ref* sender);
    // The full-bag message's buttons: the main layer again, then its equipment or treasure list.
    void BagMaxGoEqu(engine::Ref* sender);
    void BagMaxGoTre(engine::Ref* sender);
    void onOnlineRewardClick();
    void OldUserMessageCB(engine::Ref* object);
    void tickAutoReward(float dt);
    void updateSevenConsumeNode();

    // --- trays, icons and dots (QZ_LayerMainTrays.cpp, QZ_LayerMainDots.cpp)
    void createIndexIcon();
    void sortIndexIcon(int tray);
    void checkIndexIconValidState(int iconID);
    void checkIndexIconDailyOrLvup();
    engine::Node* getIndexIconWarningNode(int iconID) const;
    engine::Node* getIndexIcon(int iconID) const;
    void updateIndexIconMenuWarningNode();
    void ShowIndexIconOpenCloseAnime(int tray, bool open);
    void IndexIconOpenAnimeEnd();
    void IndexIconCloseAnimeEnd();
    void TimeTick(float dt);
    void checkGerUnion();
    void checkItemUnion();
    void checkTreaUnion();
    void checkBox();
    bool checkHome();
    void checkAnniversary();
    void checkGuild();
    void checkCharts();
    void checkInviteEffect();
    void applySpecialIconFrames();

private:
    void readInto(NodeMember container, const char* file, engine::LayoutAnimationManager** manager = nullptr);
    void rebuildSlots();
    void onGerClick(int slot);
    // Shows the unlock message when the shortcut's lock node is visible.
    bool shortcutLocked(NodeMember lock, LabelMember notice) const;
    void pushInPlace(QZ_LayerWindow* screen);
    // Pushes the screen in place of the main layer on the next action step.
    void deferredPush(QZ_LayerWindow* screen);
    void registerOnDemand(uint16_t number);
    void unregisterOnDemand(uint16_t number);
    void commonTail();
    void requestCharts();
    void setUpTrays();
    void toggleTray(int tray);
    void setToggleImages();
    void factoryCountDown();
    void checkFragments(engine::Array* fragments, uint32_t (ItemManager::*composes)(const ItemData*) const, NoticeType notice,
                        NodeMember dot, LabelMember number);
    void refreshDots();
    void setNodeVisible(NodeMember m, bool visible) const;
    bool nodeVisible(NodeMember m) const;
    void markNumber(LabelMember m) const;

    engine::Node* m_pGer[kSlots] = {};
    engine::Node* m_nodes[kNodeMemberCount] = {};
    engine::LabelTTF* m_labels[kLabelMemberCount] = {};
    engine::Menu* m_pScrollMenu = nullptr;  // no counted reference
    engine::MenuItemImage* m_pSpecialActivityMenu = nullptr;
    engine::MenuItemImage* m_pMenuEnhance = nullptr;
    engine::MenuItemImage* m_pMenuWelware = nullptr;

    int m_slotMap[kSlots] = {kSlotLocked, kSlotLocked, kSlotLocked, kSlotLocked, kSlotLocked, kSlotLocked};
    int m_currentChannel = 0;
    int m_specialPending = 0;
    // Handed to the guide popup: one value per guide kind, all 0 until the guide rules fill them.
    unsigned long long m_autoMatic[kGuideKinds] = {};
    std::vector<uint16_t> m_onDemand;

    engine::WeakRef<QZ_MailEnter> m_mailEnter;
    engine::WeakRef<QZ_NodeOnlineReward> m_onlineReward;
    engine::LayoutAnimationManager* m_titleAnimation = nullptr;    // retained
    engine::LayoutAnimationManager* m_inviteAnimation = nullptr;
    engine::LayoutAnimationManager* m_dailyAnimation = nullptr;
    engine::LayoutAnimationManager* m_achievementAnimation = nullptr;
    engine::LayoutAnimationManager* m_signAnimation = nullptr;
    engine::LayoutAnimationManager* m_levelUpAnimation = nullptr;

    int m_openTray = -1;
    bool m_trayAnimating = false;
    engine::SpriteFrame* m_toggleNormalFrame[kTrays] = {};    // retained
    engine::SpriteFrame* m_toggleSelectedFrame[kTrays] = {};  // retained
    engine::Point m_trayClosedPos[kTrays];
    engine::Point m_trayOpenPos[kTrays];

    inline static float s_exploreWaited = 0;
};
