// The general equipment page of the command menu: one general of the line-up at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/General/EquipGerPage.h"
#include "Game/General/EquipStrip.h"
#include "Game/General/EquipView.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/SelectorResolver.h"

struct GerNoticeData;
class GerTemplete;
class ItemData;
class ScrollViewEX;
namespace engine {
class ControlButton;
class LabelTTF;
class Menu;
class ScrollView;
class Sprite;
}  // namespace engine

// Layout "gui_general_equipment". A strip of heads (line-up generals, lieutenants, assistant
// generals, then add, locked and price cells) over paged cards, one page per general; a tap on a
// head or a swipe chooses the general whose name, level, attack, HP, power, stars and items show.
// Line-up and assistant generals show treasures and runes, lieutenants their box block.
class QZ_LayerGerEquipment : public EquipGerPage,
                             public engine::SelectorResolver,
                             public engine::ScrollViewDelegate {
public:
    static QZ_LayerGerEquipment* create(unsigned long long gerID);
    ~QZ_LayerGerEquipment() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(long long gerID);
    void onResetWnd() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void resetTeamShow();
    void changeSelect(int oldIndex, int newIndex);
    void moveToIndex(int index);
    void whenMoveOver(engine::Node* container);
    void onRestMainGer();
    void onRestLiGer();
    void setItemShow(ItemData* item, int slot);
    void setBaoShow(ItemData* item, int slot);
    void setSpecial(uint16_t boxID, bool active);
    void setAddAtk(uint16_t boxID);
    void setAddHp(uint16_t boxID);
    // Red dots of the chosen line-up or assistant general (none for a lieutenant); the notices of
    // all nine slot records are worked out again after each redraw.
    void onResetNodeNotice();
    void onServerMsgRecv(engine::Node* node, void* data);

    void onTeamClick(engine::Ref* sender);
    void onCardClick(engine::Ref* sender);
    void onWeapon1Click(engine::Ref* sender);
    void onWeapon2Click(engine::Ref* sender);
    void onWeapon3Click(engine::Ref* sender);
    void onBao1Click(engine::Ref* sender);
    void onBao2Click(engine::Ref* sender);
    void onBao3Click(engine::Ref* sender);
    void onLevelUpClick(engine::Ref* sender);
    void onQualityUpClick(engine::Ref* sender);
    void onChangeClick(engine::Ref* sender);
    void onResetClick(engine::Ref* sender);
    void change_to_select_new_attr(engine::Ref* sender);
    void onAddHpClick(engine::Ref* sender);
    void onSuperStarClick(engine::Ref* sender);
    void onSuperGerClick(engine::Ref* sender);
    void onRuneClick(engine::Ref* sender);
    void onGerUniqueSkillClick(engine::Ref* sender, unsigned int event);

    int getIndex() const { return m_nIndex; }
    int getPageCount() const { return m_pageCount; }
    int getStripCount() const { return m_stripCount; }
    float getCellWidth() const { return m_cellWidth; }
    uint64_t getChosenGerID() const { return m_gerID; }
    uint8_t getChosenKind() const { return m_kind; }
    int getFreeCount() const { return m_freeCount; }
    ScrollViewEX* getPages() const { return m_pages; }
    engine::ScrollView* getStrip() const { return m_strip; }
    engine::Node* getStripContainer() const;
    engine::Node* getPageContainer() const;
    engine::Node* getLiboxBlock() const { return m_pNodeLibox; }
    engine::LabelTTF* getLetterTitle(int k) const { return k == 0 ? m_pGerLetterRankName : m_pGerLetterRankName2; }
    engine::LabelTTF* getPowerChangeLabel() const { return m_pLabelFigterCovert; }
    const equip_view::LieuBoxes& getBoxes() const { return m_boxes; }
    // Red dots: equipment 1-3, treasures 1-3, level-up, enhancement, star-up.
    engine::Node* getRedDot(int k) const { return k >= 0 && k < kRedDots ? m_pRedDot[k] : nullptr; }
    static constexpr int kRedDots = 9;
    engine::Node* getArrow(int k) const;

protected:
    QZ_LayerGerEquipment() = default;

private:
    using QZ_LayerWindow::init;
    void listen(bool on);
    void placeStrip(bool animated);
    void openItemList(int slot);
    void openTreasureList(int slot);
    void openStarUp();
    void askStarUp();
    void pending(const char* lastText);
    ItemData* chosenItem(int itemPos) const;
    int chosenLieutenantChange() const;

    uint64_t m_gerID = 0;
    uint8_t m_kind = 0;
    int m_nIndex = 0;
    int m_pageCount = 0;
    int m_stripCount = 0;
    int m_freeCount = 0;
    float m_cellWidth = 0;
    int m_posIndex = -1;
    int m_lieuIndex = -1;
    equip_strip::Locks m_locks;
    ScrollViewEX* m_pages = nullptr;  // retained
    engine::ScrollView* m_strip = nullptr;  // retained

    engine::Node* m_pScoller = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::Sprite* m_pSpLeft = nullptr;
    engine::Sprite* m_pSpRight = nullptr;
    engine::Node* m_pNodeLibox = nullptr;
    engine::LabelTTF* m_pAidFightPower = nullptr;
    engine::LabelTTF* m_pGerLetterRankName = nullptr;
    engine::LabelTTF* m_pGerLetterRankName2 = nullptr;
    engine::LabelTTF* m_pLabelFigterCovert = nullptr;
    equip_view::LieuBoxes m_boxes;
    engine::Node* m_pRedDot[kRedDots] = {};
    std::vector<std::unique_ptr<GerNoticeData>> m_notices;
    bool m_noticeDirty = true;
    engine::Node* m_pMainGerCmd = nullptr;
    engine::Node* m_pNodeLiCmd = nullptr;
    engine::Node* m_pNodeMainInfo = nullptr;
    engine::Node* m_pNodeAidInfo = nullptr;
    engine::Node* m_pNodeGerStarMain = nullptr;
    engine::Node* m_pNodeGerStarAid = nullptr;
    engine::Node* m_pNodeScrollGerIdle = nullptr;
    engine::LabelTTF* m_pLabelGerIdleNum = nullptr;
    engine::ControlButton* m_pBtnGerUniqueSkill = nullptr;
    engine::Menu* m_pMenuRune = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
