// The lord's talent screen: a tab per tree, the page of the chosen tree with its talents, and the
// panel of the chosen talent with its level, bonuses, price and the level-up button.
#pragma once

#include <map>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

class QZ_NodeTalentTreeItem;

namespace engine {
class LabelTTF;
class Menu;
class ScrollView;
}  // namespace engine

// Layout "gui_main_talent"; "obj_backup_page" is read only for "m_pCellSize" (a tab's size). Each
// tree's page is the layout its row names, read with the screen as owner: "m_pNodeSize<n>" (the
// n-th read sizes page n) and "m_pNodeTalent" holders tagged by talent id; a page whose file is
// missing stays empty (a log line). Tabs: gap (W - 4c) / 5 at priority -128. Opening a tree and
// resetting ask first; raising a talent does not. Hears 17402, 17406, 17408 and 17410 after the
// talent data.
class QZ_LayerTalentMain : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_talent.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_backup_page.ccbi";
    static constexpr int kIconTag = 1198;
    static constexpr int kTouchPriority = -128;

    static QZ_LayerTalentMain* create();
    ~QZ_LayerTalentMain() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual int getCurTreeTypeId() const { return m_curTree; }
    virtual void setCurTreeTypeId(int v) { m_curTree = v; }
    int getCurTalentId() const { return m_curTalent; }

    void onSelTree(int tree);
    void onSelTalent(int talent);
    void onTalentTreeOpen(int tree);
    void onTalentLevelUp();
    void onTalentLevelUpClick(engine::Ref* sender);
    void onTalentResetClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::ScrollView* getTabStrip() const { return m_tabs; }
    QZ_NodeTalentTreeItem* getTab(int tree) const;
    engine::ScrollView* getPage(int tree) const;
    engine::Node* getHolder(int talent) const;
    engine::LabelTTF* getLabel(const std::string& member) const;
    engine::Node* getLevelUpMenu() const;

private:
    QZ_LayerTalentMain() = default;
    void buildTabs();
    void buildPages();
    void showPanel();
    void onConfirmOpen(engine::Ref* sender);
    void onConfirmReset(engine::Ref* sender);

    int m_treeCount = 0;
    int m_curTree = 0;
    int m_curTalent = 0;
    int m_pendingTree = 0;
    engine::ScrollView* m_tabs = nullptr;                     // retained
    std::map<int, QZ_NodeTalentTreeItem*> m_tabOf;            // retained
    std::map<int, engine::ScrollView*> m_pageOf;              // retained
    std::map<int, engine::Node*> m_holders;                   // retained
    std::vector<engine::Node*> m_sizeNodes;                   // retained, in arrival order

    engine::Node* m_pScrollNode = nullptr;
    engine::Node* m_pNodeTalentTree = nullptr;
    engine::Node* m_pNodeActive = nullptr;
    engine::LabelTTF* m_pMyStoneNum = nullptr;
    engine::LabelTTF* m_pTalentLevel = nullptr;
    engine::LabelTTF* m_pTalentBonus = nullptr;
    engine::LabelTTF* m_pTalentNextBonus = nullptr;
    engine::LabelTTF* m_pTalentUpCostName = nullptr;
    engine::LabelTTF* m_pTalentUpCost = nullptr;
    engine::Node* m_pMenuLevelUp = nullptr;
    engine::LabelTTF* m_pLevelUpLabel = nullptr;
    engine::Node* m_pCellSize = nullptr;
};
