// The PvE menu over the command bar: a scrolled row of the campaign's modes, each with its tip and
// highlight; an entry checks the bags and the level, then opens its mode in the campaign hub or
// sends the mode's first request.
#pragma once

#include <cstdint>

#include "Game/Main/CommandMenuPanel.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class ScrollView;
}  // namespace engine

// Layouts "gui_main_command_2" (timelines "open" and "close") and "obj_command_list_2" (the
// entries, the container of a horizontal scroll view at -128 in "m_pCommandList", as large as
// "scrollsize"; its menu "scroller"), both bound to the menu. The main scene makes the menu for
// each opening and drops it on close; the seven numbers the constructor registers live as long.
//
// Touches: single, at -128, swallowing. A touch that begins left of, right of or above
// "scrollsize" closes the menu through the main scene and is claimed; one inside or below is not.
class QZ_LayerPveCommand : public CommandMenuPanel, public engine::SelectorResolver {
public:
    // The tips' work buffer.
    static constexpr size_t kLineBytes = 100;

    static QZ_LayerPveCommand* create();
    ~QZ_LayerPveCommand() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onServerMsgRecv(engine::Node* node, void* data);

    // Energy, adventure, terrace, challenge god, Changban, divining, horse run, palace treasure.
    void onRestPve();
    // Floor climbing, the two world bosses, unrivaled.
    void onRestEvent();

    // The entries, each by its selector of the same name.
    void onChaptersClick(engine::Ref* sender);
    void onAdventureClick(engine::Ref* sender);
    void onHulaoClick(engine::Ref* sender);
    void onHuaRongClick(engine::Ref* sender);
    void onNanManClick(engine::Ref* sender);
    void onChangbanClick(engine::Ref* sender);
    void onChallengeGodClick(engine::Ref* sender);
    void onDivineClick(engine::Ref* sender);
    void onUnrivalClick(engine::Ref* sender);
    void onTerraceClick(engine::Ref* sender);
    void onQZWarClick(engine::Ref* sender);
    void onPalaceTreasureClick(engine::Ref* sender);
    // The full-bag box's buttons.
    void onOpenTreasureBag(engine::Ref* sender);
    void onOpenEquipmentBag(engine::Ref* sender);

    engine::Node* getScrollSize() const override { return m_m.scrollsize; }

    // The bound members, by their layout names.
    struct Members {
        engine::Node* m_pCommandList = nullptr;
        engine::Node* scrollsize = nullptr;
        engine::Node* m_pNodeEnerger = nullptr;
        engine::LabelTTF* m_pEnergyNumber = nullptr;
        engine::Node* m_pNodeAdventure = nullptr;
        engine::LabelTTF* m_pDiscovyNumber = nullptr;
        engine::LabelTTF* m_pAdventrueTip = nullptr;
        engine::LabelTTF* m_pHuLaoTip = nullptr;
        engine::Node* m_pNodeEffectHulao = nullptr;
        engine::LabelTTF* m_pNanManTip = nullptr;
        engine::Node* m_pNodeEffectNanMan = nullptr;
        engine::LabelTTF* m_pHuaRongTip = nullptr;
        engine::LabelTTF* m_pHuaRongNumber = nullptr;
        engine::Node* m_pNodeHuaRong = nullptr;
        engine::Node* m_pNodeChangban = nullptr;
        engine::LabelTTF* m_pChangbanTip = nullptr;
        engine::LabelTTF* m_pChangBanNumber = nullptr;
        engine::Node* m_pNodeChallengeGod = nullptr;
        engine::LabelTTF* m_pChallengeGodTip = nullptr;
        engine::LabelTTF* m_pChallengeGodNumber = nullptr;
        engine::Node* m_pNodeChallengeGodVip = nullptr;
        engine::LabelTTF* m_pChallengeGodNumberVip = nullptr;
        engine::Node* m_pNodeDivine = nullptr;
        engine::LabelTTF* m_pDivineTip = nullptr;
        engine::Node* m_pDivineNum = nullptr;
        engine::LabelTTF* m_pUnrivalTip = nullptr;
        engine::Node* m_pNodeUnrivalNum = nullptr;
        engine::LabelTTF* m_pTerraceTip = nullptr;
        engine::Node* m_pNodeQZWarEnable = nullptr;
        engine::LabelTTF* m_pQZWarTip = nullptr;
        engine::Node* m_pNodeQZWar = nullptr;
        engine::LabelTTF* m_pQZWarNumber = nullptr;
        engine::Node* m_pPalaceTipNode = nullptr;
        engine::LabelTTF* m_pPalaceTipLab = nullptr;
    };
    const Members& members() const { return m_m; }

protected:
    QZ_LayerPveCommand();

private:
    // True (and the toast "10000218" with the level) when the role is below the level.
    bool locked(int level) const;
    // True when an owned general's quality reaches the divining level.
    static bool diviningOpen();
    // The hub's screen through the main scene; nothing without one.
    void open(int screen) const;
    void refreshBossEffects();
    void refreshClimbTip();
    void refreshBossTips();
    void logMissingMembers() const;

    Members m_m;
    // Set by the unrivaled entry: only its own schedule answer opens the map (the map's markers
    // ask again while this menu may still be alive).
    bool m_unrivaledAsked = false;
    engine::Menu* m_pScroller = nullptr;
    // The floor-climbing open time is asked again once per menu: a stale answer would ask anew.
    bool m_climbTimeAsked = false;
};
