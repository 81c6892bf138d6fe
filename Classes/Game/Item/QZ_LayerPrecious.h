// The gem screen: the inlay view (holes of one piece of equipment: open, inlay, take out, recast)
// and the compose view (five gems of one type and level into one of the next level).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Item/PreciousScreenIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ReplyReader;
namespace engine {
class Array;
class LabelTTF;
class LayoutAnimationManager;
class MenuItem;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_main_precious.ccbi" (members in PreciousScreenIds.h, each bound with its
// kind). Registers 16207, 16209, 16211, 16213, 16215 and 16219; the gem data, registered at login,
// reads the shared ones first. While one of the three timelines plays the screen is busy and every
// button but "onPieceClick" and "onClickNewPrecious" does nothing.
class QZ_LayerPrecious : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPrecious* create();
    ~QZ_LayerPrecious() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}

    // --- the lists' answers
    void afterChooseEquip(uint64_t equipUid);
    void inlayChoosePrecious(uint64_t gemUid);
    void addPreciousNew(uint64_t gemUid);
    bool checkPreciousIsSelect(uint64_t gemUid) const;
    void checkPieceCompose();

    // --- inlay view
    void showInlayView();
    void dirtyShowByEquipId();
    void onClickInlayIcon(int pos);
    // --- compose view
    void showComposeView();
    void resetNewComposeInfo();
    bool checkCanOneKey() const;
    bool checkHaveSameTypeByLv(int level) const;
    // One search from the current type and level; true when five gems were found (then in the slots).
    bool checkOneKeyByTypeAndLv();
    void checkCost();

    // --- buttons
    void onCloseClick(engine::Ref* sender);
    void OnClickComposeHelp(engine::Ref* sender);
    void OnClickInlayHelp(engine::Ref* sender);
    void onInlaySystemClick(engine::Ref* sender);
    void onComposeSystemClick(engine::Ref* sender);
    void onClickOneKey(engine::Ref* sender);
    void onClickCompose(engine::Ref* sender);
    void onClickComposeIcon1(engine::Ref* sender);
    void onClickComposeIcon2(engine::Ref* sender);
    void onClickComposeIcon3(engine::Ref* sender);
    void onClickComposeIcon4(engine::Ref* sender);
    void onClickComposeIcon5(engine::Ref* sender);
    void onClickChooseEquip(engine::Ref* sender);
    void onClickInlayIcon1(engine::Ref* sender);
    void onClickInlayIcon2(engine::Ref* sender);
    void onClickInlayIcon3(engine::Ref* sender);
    void onClickInlayIcon4(engine::Ref* sender);
    void onClickInlayIcon5(engine::Ref* sender);
    void onClickPunch(engine::Ref* sender);
    void onClickInlay(engine::Ref* sender);
    void onClickRemove(engine::Ref* sender);
    void onClickBag(engine::Ref* sender);
    void onPieceClick(engine::Ref* sender);
    void onClickRecastHole(engine::Ref* sender);
    void onClickComposeOne(engine::Ref* sender);
    void onClickComposeAll(engine::Ref* sender);
    void onChooseStuff(engine::Ref* sender, unsigned int event);
    void onClickNewPrecious(engine::Ref* sender, unsigned int event);
    void goShop(engine::Ref* sender);

    void onServerMsgRecv(engine::Node* sender, void* data);

    // --- state, for tests
    int getView() const { return m_view; }
    uint64_t getEquipUid() const { return m_equipUid; }
    uint8_t getChosenPos() const { return m_pos; }
    int32_t getHoleState(int pos) const { return pos >= 1 && pos <= PreciousScreen::kHoles ? m_holeState[pos - 1] : 0; }
    uint64_t getSlot(int slot) const { return slot >= 1 && slot <= PreciousScreen::kHoles ? m_slots[slot - 1] : 0; }
    bool getBusy() const { return m_busy; }
    int getSearchType() const { return m_searchType; }
    int getSearchLv() const { return m_searchLv; }
    uint64_t getMaterialUid() const { return m_materialUid; }
    engine::Array* getMaterialList() const { return m_materials; }
    // A bound member (number from 1), or none.
    engine::Node* member(PreciousScreen::Member group, int number = 1) const;
    engine::LabelTTF* label(PreciousScreen::Member group, int number = 1) const;

private:
    QZ_LayerPrecious();
    bool initScreen();
    engine::MenuItem* item(PreciousScreen::Member group, int number = 1) const;
    engine::Sprite* sprite(PreciousScreen::Member group, int number = 1) const;
    void show(PreciousScreen::Member group, int number, bool on) const;
    void showAll(PreciousScreen::Member group, bool on) const;
    void setText(PreciousScreen::Member group, int number, const std::string& text) const;
    void empty(PreciousScreen::Member group, int number) const;
    bool busyIgnores(const char* what) const;

    // inlay view parts
    void resetHoles();
    void hideChoiceMarks() const;
    void showOperation(bool punch, bool remove) const;
    void showCostLine(int32_t itemId, int32_t count) const;
    const ItemData* equipment() const;
    // compose view parts
    void clearMaterial();
    void rebuildMaterialList();
    void composeWithPrices(int groups);
    void composeReply(ReplyReader& r);
    void composeAllReply(ReplyReader& r);
    void afterComposeReply();
    void fillSlotsFromCandidates();
    void openMaterialList();
    void onClickComposeIcon(int slot);
    // Toasts the shortfall ("60000053" both, "60000064" one); true when nothing is short.
    bool checkTwoPrices(int32_t firstId, int64_t firstNeed, bool firstByEntity, int32_t secondId, int64_t secondNeed) const;

    // animations
    enum class Timeline : uint8_t { None, Compose, Inlay, Unlock };
    void play(Timeline which, int pos);
    void onTimelineOver();

    int m_view = 0;
    uint64_t m_equipUid = 0;
    uint8_t m_pos = 0;
    int32_t m_holeState[PreciousScreen::kHoles] = {};
    uint64_t m_slots[PreciousScreen::kHoles] = {};
    bool m_busy = false;
    Timeline m_playing = Timeline::None;
    int m_playingPos = 0;
    int m_searchType = 1;
    int m_searchLv = 1;
    std::vector<uint64_t> m_candidates;
    uint64_t m_materialUid = 0;
    int32_t m_materialType = 0;
    int32_t m_materialLv = 0;
    engine::Array* m_materials;  // retained
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::Node* m_members[PreciousScreen::kMemberCount][PreciousScreen::kComposeIcons] = {};
};
