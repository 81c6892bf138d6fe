/*
 * Draws one general of another team from its own copy of that team's records. init checks its
 * arguments, copies the records, reads the layout and calls showGeneral once to fill the labels,
 * the card and the slots. Destinies go through bondHolds, which applies one rule to three
 * different tests: generals in the team, items on the record, or generals among the lieutenants.
 * Nothing here reads the player's own team, and the card and item handlers do nothing.
 */
#include "Game/General/QZ_LayerEqOther.h"

#include <cstdint>
#include <memory>

#include "Common/Util.h"
#include "Game/General/EquipPageIds.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_DestinyData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/Lieu_ViewData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

using namespace equip_page_ids;

namespace {

constexpr const char* kOtherLayout = "ccbfiles/gui_equip_gerneral3.ccbi";
constexpr float kMenuItemSide = 48;

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// bondHolds passes k from 0 to 3, so the default case stands for the fourth id. listed follows the
// same pattern.
int32_t need(QZ_DestinyData* d, int k) {
    switch (k) {
        case 0: return d->getDestinyNeed1();
        case 1: return d->getDestinyNeed2();
        case 2: return d->getDestinyNeed3();
        default: return d->getDestinyNeed4();
    }
}

int32_t listed(QZ_DestinyData* d, int k) {
    switch (k) {
        case 0: return d->getdestinyNeedlist1();
        case 1: return d->getdestinyNeedlist2();
        case 2: return d->getdestinyNeedlist3();
        default: return d->getdestinyNeedlist4();
    }
}

// All four needed ids pass test(id, false), or one of the four listed passes test(id, true).
template <typename Test>
bool bondHolds(QZ_DestinyData* d, Test test) {
    // The flag tells the test which list an id comes from, and so how a blank id counts: it passes
    // among the needed ids and fails among the listed ones. Needs of 5, 7, 0, 0 hold once 5 and 7
    // are found. If they fail, a listed 9, 0, 0, 0 still holds the bond when 9 is found, but its
    // zeros cannot.
    bool all = true;
    for (int k = 0; k < 4 && all; ++k) all = test(need(d, k), false);
    if (all) return true;
    for (int k = 0; k < 4; ++k)
        if (test(listed(d, k), true)) return true;
    return false;
}

// The range is checked before the cast to 16 bits; without it 65537 would wrap to 1 and match
// another general's template. knownItem guards item ids in the same way.
bool knownGer(int type) {
    return type > 0 && type <= UINT16_MAX && QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(type));
}

bool knownItem(int id) {
    return id > 0 && id <= UINT16_MAX && ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(id));
}

}  // namespace

// Item slots count from 1, not 0. Empty entries are passed on as well, so the target follows the
// source slot by slot.
void QZ_LayerEqOther::copyRecord(TeamDataStruct& to, const TeamDataStruct& from) {
    to.setGer(from.getGer());
    for (int slot = 1; slot <= team_ids::kItemSlots; ++slot) to.setItem(slot, from.getItem(slot));
}

QZ_LayerEqOther* QZ_LayerEqOther::create(const TeamDataStruct* records, engine::Array* lieutenants, int position,
                                         unsigned short attackBonus, unsigned short hpBonus) {
    auto* page = new QZ_LayerEqOther();
    return engine::autoreleasedIfInit(page, page->init(records, lieutenants, position, attackBonus, hpBonus));
}

QZ_LayerEqOther::~QZ_LayerEqOther() {
    engine::safeRelease(m_lieutenants);
    engine::safeRelease(m_pGerCard);
    engine::safeRelease(m_pMenu);
}

bool QZ_LayerEqOther::init(const TeamDataStruct* records, engine::Array* lieutenants, int position,
                           unsigned short attackBonus, unsigned short hpBonus) {
    // These checks come before the copy loop, which reads kRecords entries from records, and
    // before m_position is used as an index. A position outside 0-5 makes the page fail instead of
    // being limited to the range.
    if (!QZ_LayerWindow::init() || !records || position < 0 || position >= kRecords) return false;
    for (int i = 0; i < kRecords; ++i) copyRecord(m_records[i], records[i]);
    engine::assignRetained(m_lieutenants, lieutenants);
    m_position = position;
    m_attackBonus = attackBonus;
    m_hpBonus = hpBonus;
    QZ_LayoutFile::readInto(this, kOtherLayout, this);
    // Lets a touch that starts on one of the page's buttons also reach the scroll view around it;
    // otherwise a drag begun there would not turn the page.
    if (m_pMenu) m_pMenu->setSwallowsTouches(false);
    showGeneral();
    return true;
}

bool QZ_LayerEqOther::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(EquipGerPage);
    QZ_BIND_MEMBER("gerCard", engine::Node*, m_pGerCard);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEqOther::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    // The card and the six slots are bound to a handler that does nothing, so the layout's buttons
    // resolve to a real method but have no effect.
    QZ_BIND_MENU("onCardClick", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onWeapon1Click", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onWeapon2Click", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onWeapon3Click", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onBao1Click", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onBao2Click", QZ_LayerEqOther::onNothingClick);
    QZ_BIND_MENU("onBao3Click", QZ_LayerEqOther::onNothingClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEqOther::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Does not call showGeneral, so a reset leaves the copied team's data as init drew it.
void QZ_LayerEqOther::onResetWnd() { QZ_LayerWindow::onResetWnd(); }

void QZ_LayerEqOther::showGeneral() {
    // Hides the covers over the treasure slots before the test for a general, so they are gone on
    // an empty position too.
    for (engine::Node* cover : m_pNodeLimit)
        if (cover) cover->setVisible(false);
    const TeamDataStruct& record = m_records[m_position];
    GerData* ger = record.getGer();
    if (!ger) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    // A type without a template counts as star 0, and the rest of the page is still drawn.
    const int star = t ? t->getGerStar() : 0;
    // The name comes back as an array the caller owns; unique_ptr frees it with delete[] when the
    // method ends.
    std::unique_ptr<char[]> name(gers->getGerRealName(ger->getGerTypeID(), ger->getGerQuallity()));
    setText(m_pGerName, name.get());
    GerDisplay::tint(m_pGerName, star, ger->getGerQuallity());
    if (m_pGerCard) {
        // Removes the old card first, so that drawing again would not stack a second one on it.
        m_pGerCard->removeAllChildren();
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<short>(ger->getGerTypeID()), ger->getGerQuallity()))
            m_pGerCard->addChild(card);
    }
    setText(m_pAttack, Util::getShortDesc(ger->getGerAttack()));
    // A negative maximum is raised to 0 before the cast, because -1 as an unsigned 64-bit value
    // would show as a number of twenty digits.
    setText(m_pLife, Util::getShortDesc(static_cast<uint64_t>(ger->getGerHpMax() > 0 ? ger->getGerHpMax() : 0)));
    setText(m_pFightPower, Util::getShortDesc(ger->getGerFightPower()));
    setText(m_pLevel, equip_view::levelText(ger->getGerLevel()));
    equip_view::showStars(m_pStar, kStars, star, ger->getGerQuallity());
    // Returns 1 when the team or the record's items meet the destiny, 2 when only the lieutenants
    // do, and 0 otherwise. The two groups are not added together: if 5 and 7 are needed, with 5 in
    // the team and 7 among the lieutenants, the needed ids fail in both tests.
    equip_view::showDestinies(m_pDestiny, t, [&](QZ_DestinyData* d) {
        if (IsUnLockDestiny(d, record)) return 1;
        if (d->getDestinyType() == 1 &&
            bondHolds(d, [&](int type, bool flag) { return isActiveDestinyInLiteam(type, flag); }))
            return 2;
        return 0;
    });
    // Slots 1-3 hold equipment and 4-6 treasures, so k = 2 reads slot 3 here and slot 6 in the
    // next loop.
    for (int k = 0; k < 3; ++k) equip_view::showSlot(m_pItem[k], m_pItemName[k], record.getItem(k + 1), kEmptyEquipText[k]);
    for (int k = 0; k < 3; ++k) equip_view::showSlot(m_pBao[k], m_pBaoName[k], record.getItem(k + 4), kEmptyTreasureText);
    setText(m_pAidAddAtk, equip_view::bonusText(kOtherBonusFormat, m_attackBonus));
    setText(m_pAidAddHp, equip_view::bonusText(kOtherBonusFormat, m_hpBonus));
}

// ---------------------------------------------------------------- destiny tests

bool QZ_LayerEqOther::IsFindInTeam(int gerType, bool flag) const {
    // Only 0 counts as a blank id here. Another id without a template, such as 70000, fails with
    // either flag.
    if (gerType == 0) return !flag;
    if (!knownGer(gerType)) return false;
    // Searches all the copied positions, including the general shown on this page.
    for (const TeamDataStruct& r : m_records)
        if (r.getGer() && r.getGer()->getGerTypeID() == gerType) return true;
    return false;
}

bool QZ_LayerEqOther::IsFindInItem(int itemID, const TeamDataStruct& record, bool flag) const {
    // An unknown item id is treated as blank: it passes as a needed id and fails as a listed one.
    // A known id is looked for on the given record alone, not across the team.
    if (!knownItem(itemID)) return !flag;
    for (int slot = 1; slot <= team_ids::kItemSlots; ++slot) {
        ItemData* item = record.getItem(slot);
        if (item && item->getItemID() == itemID) return true;
    }
    return false;
}

bool QZ_LayerEqOther::isActiveDestinyInLiteam(int gerType, bool flag) const {
    // Any unknown type counts as blank here, not just 0, so 70000 passes as a needed id. This
    // comes before the check of the list, so blank ids pass even without lieutenants.
    if (!knownGer(gerType)) return !flag;
    if (!m_lieutenants) return false;
    for (engine::Ref* r : *m_lieutenants) {
        // Entries of another class give null from the cast and are skipped.
        auto* lieu = dynamic_cast<Lieu_ViewData*>(r);
        if (lieu && lieu->getGerType() == gerType) return true;
    }
    return false;
}

bool QZ_LayerEqOther::IsUnLockDestiny(QZ_DestinyData* destiny, const TeamDataStruct& record) const {
    if (!destiny) return false;
    // Type 1 destinies name generals and are tested against the team; the ids of the other types
    // are taken as items.
    if (destiny->getDestinyType() == 1)
        return bondHolds(destiny, [&](int type, bool flag) { return IsFindInTeam(type, flag); });
    return bondHolds(destiny, [&](int id, bool flag) { return IsFindInItem(id, record, flag); });
}

// ---------------------------------------------------------------- taps

engine::MenuItem* QZ_LayerEqOther::getMenuItem(engine::SEL_MenuHandler selector) {
    engine::MenuItem* item = engine::MenuItem::create(this, selector);
    // Created from a selector alone, the item has no picture to give it a size, so its touch area
    // is set by hand.
    if (item) item->setContentSize(engine::Size(kMenuItemSide, kMenuItemSide));
    return item;
}

void QZ_LayerEqOther::onTeamClicked(engine::Ref*) { popLayer(false); }
void QZ_LayerEqOther::onEquipClicked(engine::Ref*) {}
void QZ_LayerEqOther::onNothingClick(engine::Ref*) {}
