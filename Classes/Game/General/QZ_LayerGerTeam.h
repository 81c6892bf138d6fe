// The line-up page of the general command menu.
#pragma once

#include <cstdint>

#include "Game/General/LineupIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_NodeGerAid;
class QZ_NodeGerCard;
class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace engine

// Layouts "gui_main_general_0" and "gui_main_embattle" (its "open" timeline runs at once), both
// bound to the page. Six positions with a card each, six lieutenant slots, fight power and the
// lieutenants' bonus, and tabs for the main and two spare line-ups; everything is the line-up
// data's. Touches: targeted at priority 0, swallowing what it claims; "menu_SelectGer" takes no
// touches, so the page alone taps and drags the positions (main line-up only).
//
// A move the server refuses (10410 with a result other than 1) puts the dragged card back and
// redraws the positions from the records, which the line-up data left unchanged.
class QZ_LayerGerTeam : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kPositions = lineup_ids::kPositions;
    static constexpr int kTouchPriority = 0;

    static QZ_LayerGerTeam* create(int mode);
    ~QZ_LayerGerTeam() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual int getType() const { return m_mode; }
    virtual void setType(int mode) { m_mode = mode; }
    virtual bool init(int mode);

    void onResetWnd() override;
    void onRestShow();
    void check_posAndChangeCand(int position);
    void onEnterNodeGerList(int layerType, int position, int type);
    void cs_ger_move_pos(unsigned char from, unsigned char to);
    void sc_ger_move_pos();
    void sc_talent_info();
    void onServerMsgRecv(engine::Node* node, void* data);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The enabled position item under the touch, tagged with its child index; none otherwise.
    engine::MenuItem* itemForTouch(engine::Touch* touch);
    // The lieutenant node (kind 10 or 12, at rest, not the dragged one) under the touch.
    QZ_NodeGerAid* itemForTouchAid(engine::Touch* touch);
    // Strictly inside the lieutenant node size centred on the origin.
    bool isInRect(const engine::Point& point) const;

    void onGer1ChangeClick(engine::Ref* sender);
    void onGer2ChangeClick(engine::Ref* sender);
    void onGer3ChangeClick(engine::Ref* sender);
    void onGer4ChangeClick(engine::Ref* sender);
    void onGer5ChangeClick(engine::Ref* sender);
    void onGer6ChangeClick(engine::Ref* sender);
    void onGerClicked(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);
    void onQualityClicked(engine::Ref* sender);
    void onLevelClicked(engine::Ref* sender);
    void onEquipClicked2(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onClickMajesty(engine::Ref* sender);
    void onClickGerAssistant(engine::Ref* sender);
    void onMainTeamClick(engine::Ref* sender);
    void onSpareTeam1Click(engine::Ref* sender);
    void onSpareTeam2Click(engine::Ref* sender);
    void onCoverSpareTeamClick(engine::Ref* sender);

    int getShownTeam() const { return m_shownTeam; }
    void setShownTeam(int team) { m_shownTeam = team; }
    int getGerCount() const { return m_gerCount; }
    bool isLineupFull() const { return m_full; }
    uint64_t getShownFightPower() const { return m_fightPower; }
    int getSelItem() const { return m_SelItem; }
    int getTagItem() const { return m_nTagItem; }
    QZ_NodeGerCard* getCard(int i) const { return i >= 0 && i < kPositions ? m_cards[i] : nullptr; }
    engine::Node* getAnchor(int i) const { return i >= 0 && i < kPositions ? m_pGer[i] : nullptr; }
    engine::LabelTTF* getNameLabel(int i) const { return i >= 0 && i < kPositions ? m_pTxtGer[i] : nullptr; }
    engine::LabelTTF* getLevelLabel(int i) const { return i >= 0 && i < kPositions ? m_pTxtGerLv[i] : nullptr; }
    engine::LabelTTF* getLockLabel(int i) const { return i >= 0 && i < kPositions ? m_pLock[i] : nullptr; }
    engine::MenuItemImage* getAddMarker(int i) const { return i >= 0 && i < kPositions ? m_pItem[i] : nullptr; }
    engine::Node* getAidNode(int i) const { return i >= 0 && i < kPositions ? m_pNodeAid[i] : nullptr; }
    engine::LabelTTF* getAddAttack() const { return m_pAddAttck; }
    engine::LabelTTF* getAddHp() const { return m_pAddHp; }
    engine::LabelTTF* getAttackCount() const { return m_pTextAttackCount; }
    engine::Menu* getSelectMenu() const { return m_pMenuSelectGer; }

    // The lock text key of a role level ("10000168" below 5 ... " " from 25).
    static const char* lockTextForLevel(int level);
    // A bonus in hundredths of a percent as "12.3%".
    static std::string formatBonus(int sum);

protected:
    QZ_LayerGerTeam() = default;

private:
    using QZ_LayerWindow::init;
    void tapPosition(int position);
    void toCommand(int which);
    void selectTab(int team);
    void dropCard(int i);
    void placeCard(int i, QZ_NodeGerCard* card);
    void moveCardTo(QZ_NodeGerCard* card, int anchor);
    void listen(bool on);
    uint64_t currentGer();

    int m_mode = 1;
    int m_shownTeam = 0;
    int m_SelItem = -1;
    int m_nTagItem = -1;
    int m_selLieu = -1;
    int m_tagLieu = -1;
    int m_gerCount = 0;
    uint64_t m_fightPower = 0;
    bool m_full = true;
    engine::Size m_aidSize;
    QZ_NodeGerCard* m_cards[kPositions] = {};  // retained

    engine::LabelTTF* m_pTextAttackCount = nullptr;
    engine::LabelTTF* m_pTextSpareAttackCount = nullptr;
    engine::Menu* m_pMenuSelectGer = nullptr;
    engine::Node* m_pGer[kPositions] = {};
    engine::LabelTTF* m_pTxtGer[kPositions] = {};
    engine::LabelTTF* m_pTxtGerLv[kPositions] = {};
    engine::MenuItemImage* m_pItem[kPositions] = {};
    engine::LabelTTF* m_pLock[kPositions] = {};
    engine::Node* m_pNodeAid[kPositions] = {};
    engine::LabelTTF* m_pAddAttck = nullptr;
    engine::LabelTTF* m_pAddHp = nullptr;
    engine::Node* m_pLiTeamBuffInfo = nullptr;
    engine::Node* m_pTeamInfoNode = nullptr;
    engine::Node* m_pSpareTeamInfoNode = nullptr;
    engine::Node* m_pNodeMajestyEffect = nullptr;
    engine::Node* m_pNodeGerAssisEffect = nullptr;
    engine::Node* m_pLibox = nullptr;
    engine::MenuItemImage* m_pMainTeamMenu = nullptr;
    engine::MenuItemImage* m_pSpareTeam1Menu = nullptr;
    engine::MenuItemImage* m_pSpareTeam2Menu = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
};
