// One general's row in the general list, the sale list, the feeding list and the pickers.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

class GerData;
class QZ_NodeGer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Built from "ccbfiles/obj_general_unit.ccbi": the general's icon, name, attack, HP, camp, stars
// (red ones for every full ten of rank), in-battle and mission marks, and one group of action
// buttons chosen by the unit type (the list's layer type, plus 5 feeding choice and 6 selling).
// A probe row (uid all bits set) only reads the layout, to measure the cell size. Table views
// reuse rows: reSetData shows another general on the loaded layout. Buttons that need their list
// (or the sale screen, the feeding list, the wanted chooser) find it among the row's ancestors and
// do nothing without it.
class QZ_NodeGerUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeGerUnit* create(unsigned long long uid, bool inTeam);
    static QZ_NodeGerUnit* create(GerData* ger, bool inTeam);
    ~QZ_NodeGerUnit() override;

    // --- the row's own operations, in their slot order
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    using QZ_LayerWindow::init;  // the window base's, beside this one
    virtual bool init(unsigned long long uid, bool inTeam);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual bool init(GerData* ger, bool inTeam);

    // Refills the loaded row for another general (all eight stars first back in the first
    // star's colour, so no red mark of the general shown before stays).
    void reSetData(GerData* ger, bool inTeam);
    void setUnitType(int type);
    void setIsHeadCanClick(bool on) { m_headClick = on; }
    // 0 none, 1 enhance, 2 or 4 level-up, 3 both; 1 to 4 run "Default Timeline" as auto-play.
    void setGerNotice(int value);
    // Toggles the sale mark (unit type 6) or the choice mark (the others); the new state.
    bool changeSel();
    // True when the in-battle mark is hidden.
    bool isCanClick() const;
    uint64_t getData() const { return m_uid; }
    engine::Size getCellSize() const;

    int getUnitType() const { return m_unitType; }
    bool getIsHeadCanClick() const { return m_headClick; }
    bool getInTeam() const { return m_inTeam; }
    GerData* getGer() const { return m_ger; }
    QZ_NodeGer* getIcon() const { return m_icon; }
    // A bound member by its layout name, or none (for the views that hold rows, and tests).
    engine::Node* getMember(const std::string& name) const;

    void onGerClick(engine::Ref* sender);
    void onSoldClick(engine::Ref* sender);
    void onChangeClick(engine::Ref* sender);
    void onEnhanceClick(engine::Ref* sender);
    void onUpdateClick(engine::Ref* sender);
    void onChooseClick(engine::Ref* sender);
    void onChooseNoneClick(engine::Ref* sender);

private:
    QZ_NodeGerUnit() = default;
    bool readLayout();
    // Steps 2 to 7 of the fill; `fresh` for init (the icon made, notices cleared).
    void fill(bool fresh);
    void closeListLater();
    void closeList();

    uint64_t m_uid = 0;
    GerData* m_ger = nullptr;  // retained
    bool m_inTeam = false;
    bool m_headClick = true;
    int m_unitType = 0;
    QZ_NodeGer* m_icon = nullptr;  // a child of the icon place's parent
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::Color3B m_starColor = engine::Color3B(255, 255, 255);
    bool m_starColorKept = false;

    engine::Node* m_spriteBack = nullptr;
    engine::LabelTTF* m_levelName = nullptr;
    engine::Node* m_nodeIcon = nullptr;
    engine::LabelTTF* m_textAttack = nullptr;
    engine::LabelTTF* m_textHp = nullptr;
    engine::Node* m_spriteCountry = nullptr;
    engine::Node* m_spriteInBattle = nullptr;
    engine::Node* m_spriteInMission = nullptr;
    engine::Node* m_soldSelect = nullptr;
    engine::Node* m_soldSelect2 = nullptr;
    engine::Node* m_size = nullptr;
    engine::Node* m_pNodeNomal = nullptr;
    engine::Node* m_pNodeSale = nullptr;
    engine::Node* m_pNodeChange = nullptr;
    engine::Node* m_pNodeChoose = nullptr;
    engine::Node* m_pNodeChooseNone = nullptr;
    engine::Node* m_pNoticeEnhance = nullptr;
    engine::Node* m_pNoticeUpgrade = nullptr;
    engine::Node* m_pLabelSel = nullptr;
    engine::Node* m_stars[8] = {};
};
