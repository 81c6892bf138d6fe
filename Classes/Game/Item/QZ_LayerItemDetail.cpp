/*
 * Shows the details of one item, either an owned one found by its uid or a bare template given by
 * type id. Both create functions store the ids before init, which looks up the item and its
 * template and then fills the layout in one pass. Most steps branch on m_item: with an item they
 * use its level, rank and experience, without one they fall back to the template's starting values
 * or show nothing. After init, only the one-second tickDiscount changes the view, and it is
 * scheduled just for treasures above rank 10.
 */
#include "Game/Item/QZ_LayerItemDetail.h"

#include <algorithm>

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_NodeInfoHoleStatus.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {
// With show false the label's visibility is left as it is, not switched off; tickDiscount relies
// on this for a label that showProgress has already made visible.
void setText(engine::LabelTTF* label, const std::string& text, bool show) {
    if (!label) return;
    label->setString(text);
    if (show) label->setVisible(true);
}
}  // namespace

QZ_LayerItemDetail* QZ_LayerItemDetail::create(uint64_t itemUID) {
    QZ_LayerItemDetail* popup = new QZ_LayerItemDetail();
    // The uid must be set before init runs, because init uses it to find the item.
    popup->setItemUID(itemUID);
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerItemDetail* QZ_LayerItemDetail::createByType(uint16_t itemID) {
    QZ_LayerItemDetail* popup = new QZ_LayerItemDetail();
    // kByType tells init to skip the item lookup, so m_item stays null and the template comes from
    // m_itemID.
    popup->setItemUID(kByType);
    popup->setItemID(itemID);
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerItemDetail::~QZ_LayerItemDetail() {
    // Balances the retain in init. m_rankBar has no release here, since buildRankBar leaves it to
    // the node it is added to.
    engine::safeRelease(m_item);
    engine::safeRelease(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pGerCard);
    engine::safeRelease(m_pQulity);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pTextLife);
    engine::safeRelease(m_pTextAttack);
    engine::safeRelease(m_pdiscribe);
    engine::safeRelease(m_pTalent);
    engine::safeRelease(m_pTalent2);
    engine::safeRelease(m_pExp);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodePrecious);
}

// The build order of the popup: layout, item, hidden texts, rank bar, name, progress, card, stars,
// attribute lines, description, gem holes.
bool QZ_LayerItemDetail::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    ItemManager* items = ItemManager::getInstance();
    // A uid that finds no item leaves m_item null too, so the later steps test m_item and not the
    // uid.
    if (m_itemUID != kByType) {
        m_item = items->findItemData(m_itemUID);
        engine::safeRetain(m_item);
    }
    const ItemTemplete* t = items->findItemTemplete(m_item ? m_item->getItemID() : m_itemID);
    // Both labels start hidden and showProgress brings back those that fit the item type, so a
    // popup by type shows neither.
    if (m_pExp) m_pExp->setVisible(false);
    if (m_pTextLevel) m_pTextLevel->setVisible(false);
    buildRankBar();
    showName(t);
    if (t) showProgress(t);
    // The bar, the name and the card cope with a missing template, so an unknown id still opens a
    // popup with an empty name. The steps after the check below use t without testing it.
    placeCard();
    if (!t) return true;
    showStars(t);
    if (t->getItemType() == ITEM_TYPE_RUNE) showRuneAttributes(t);
    else showAttributes(t);
    showDescription(t);
    showHoles(t);
    return true;
}

// Every ten ranks fill the bar anew, with the last digit as the step: rank 3 gives 33.3, rank 9
// gives 100, rank 10 gives 0 and rank 12 gives 22.2. Without an item the bar is empty.
float QZ_LayerItemDetail::rankPercent() const {
    return m_item ? static_cast<float>(m_item->getItemRank() % 10) / 9.0f * 100.0f : 0.0f;
}

// A bar filling from the left takes the rank sprite's place (parent, position, z-order).
void QZ_LayerItemDetail::buildRankBar() {
    if (!m_pQulity || !m_pQulity->getParent()) return;
    engine::Node* parent = m_pQulity->getParent();
    m_rankBar = engine::ProgressTimer::create(m_pQulity);
    if (!m_rankBar) return;
    m_rankBar->setType(engine::kProgressTimerTypeBar);
    // The midpoint at the left edge and a change rate in x alone make the bar grow to the right at
    // full height; at 33.3 percent the left third is visible.
    m_rankBar->setMidpoint(engine::Point(0, 0.5f));
    m_rankBar->setBarChangeRate(engine::Point(1, 0));
    m_rankBar->setPosition(m_pQulity->getPosition());
    m_rankBar->setScaleX(m_pQulity->getScaleX());
    m_rankBar->setScaleY(m_pQulity->getScaleY());
    m_rankBar->setPercentage(rankPercent());
    // The sprite's parent and z-order are read while it is still attached; it is taken out only
    // after the bar is in, so an early return above leaves the plain sprite on screen.
    parent->addChild(m_rankBar, m_pQulity->getZOrder());
    m_pQulity->removeFromParent();
}

void QZ_LayerItemDetail::showName(const ItemTemplete* t) {
    if (!m_pGerName) return;
    ItemManager* items = ItemManager::getInstance();
    // An owned item's name is asked for by uid, a template's by type id.
    if (m_item) m_pGerName->setString(items->realName(m_itemUID));
    else m_pGerName->setString(t ? items->getItemNameByTid(t->getItemID()) : std::string());
}

// E(rank − 1) is asked with the rank as an 8-bit value, so rank 0 asks for 255, which reads 0.
// Experience below the rank's start (bad data) shows 0, never a wrapped count.
std::string QZ_LayerItemDetail::treasureExp(const ItemTemplete* t, const std::string& format) const {
    ItemManager* items = ItemManager::getInstance();
    // Needs an item; both callers return early when m_item is null.
    uint8_t rank = m_item->getItemRank();
    int lo = items->getExpByRank(static_cast<uint8_t>(rank - 1), t->getItemStar());
    int hi = items->getExpByRank(rank, t->getItemStar());
    // Progress is counted from the start of the current rank. At rank 3 with E(2) = 100, E(3) =
    // 250 and 180 experience, done is 80 and need is 150.
    unsigned done = static_cast<unsigned>(std::max(0, static_cast<int>(m_item->getExp()) - lo));
    unsigned need = static_cast<unsigned>(std::max(0, hi - lo));
    return QZ_Format::fill(format, done, need);
}

void QZ_LayerItemDetail::showProgress(const ItemTemplete* t) {
    if (!m_item) return;
    unsigned type = t->getItemType();
    // Equipment shows its level, treasures and runes their experience; for other types both labels
    // stay hidden.
    if (isEquipType(type)) {
        setText(m_pTextLevel, QZ_Format::fillKey("10000295", m_item->getItemLevel()), true);
    } else if (isTreasureType(type)) {
        // Empty but visible: tickDiscount later writes the countdown into this label without
        // changing its visibility.
        setText(m_pTextLevel, "", true);
        // At the template's highest rank there is no next step to count towards, so a fixed text
        // replaces the numbers.
        bool ranked = m_item->getItemRank() < t->getItemRankMax();
        setText(m_pExp, ranked ? treasureExp(t, "%u/%u") : QZ_TextMgr::getText("10000622"), true);
        if (m_item->getItemRank() > 10) schedule(schedule_selector(QZ_LayerItemDetail::tickDiscount), 1.0f);
    } else if (type == ITEM_TYPE_RUNE) {
        setText(m_pTextLevel, "", true);
        uint8_t rank = m_item->getItemRank();
        if (rank > 8) {
            setText(m_pExp, QZ_TextMgr::getText("10000622"), true);
        } else {
            QZ_RuneData* runes = QZ_RuneData::getInstance();
            // Runes measure from E(rank) to E(rank + 1), one step later than treasureExp does. At
            // rank 2 with E(2) = 100, E(3) = 300 and 150 experience, the label reads "50/200". The
            // branch ends at rank 8, so the highest rank asked for is 9.
            int lo = runes->getExpByRank(rank, t->getItemStar());
            int hi = runes->getExpByRank(static_cast<uint8_t>(rank + 1), t->getItemStar());
            unsigned done = static_cast<unsigned>(std::max(0, static_cast<int>(m_item->getExp()) - lo));
            unsigned need = static_cast<unsigned>(std::max(0, hi - lo));
            setText(m_pExp, QZ_Format::fill("%u/%u", done, need), true);
        }
    }
}

// The time left is signed: a rank end in the past shows "00:00:00", never a wrapped count.
void QZ_LayerItemDetail::tickDiscount(float) {
    ItemData* item = m_item;
    if (!item) return;
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(item->getItemID());
    if (!t) return;
    int64_t left = static_cast<int64_t>(item->getItemRankOverTim()) - SocketClient::getInstance()->getServerTime();
    if (left < 0) left = 0;
    // Hours are not folded into days: 3725 seconds read "01:02:05" and 90000 seconds read
    // "25:00:00".
    setText(m_pTextLevel,
            QZ_Format::fill("%s\n%02d:%02d:%02d", QZ_TextMgr::getText("70000057"), static_cast<int>(left / 3600),
                            static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60)),
            false);
    // The rank is read again on each tick, so if it has dropped meanwhile, the bar and the
    // experience text follow; below rank 9 the numbers come back.
    if (m_rankBar) m_rankBar->setPercentage(rankPercent());
    if (item->getItemRank() < 9) setText(m_pExp, treasureExp(t, QZ_TextMgr::getText("10000621")), true);
    else setText(m_pExp, QZ_TextMgr::getText("10000622"), true);
}

// The card of the uid, then setItemID(itemID): an owned item's itemID is 0, which the card does
// not find, so it keeps the item; a popup by type shows the template.
void QZ_LayerItemDetail::placeCard() {
    QZ_ItemCard* card = QZ_ItemCard::create(m_itemUID);
    if (!card) return;
    card->setItemID(static_cast<uint16_t>(m_itemID));
    // m_pGerCard only marks the place: the card takes its position and z-order beside it, and
    // without the marker or its parent no card is added.
    if (!m_pGerCard || !m_pGerCard->getParent()) return;
    card->setPosition(m_pGerCard->getPosition());
    m_pGerCard->getParent()->addChild(card, m_pGerCard->getZOrder());
}

void QZ_LayerItemDetail::showStars(const ItemTemplete* t) {
    // Stars are counted from 1 and stored from 0. For a three-star item, stars 1 to 3 are left as
    // they are and those from 4 up are hidden.
    for (int k = 1; k <= ItemView::kStars; ++k)
        if (m_pStar[k - 1] && k > t->getItemStar()) m_pStar[k - 1]->setVisible(false);
}

// Gives the lines in filling order, counted from 0, and null outside the range. The member names
// do not fix the content: in showAttributes, an item without attack has its life in m_pTextAttack.
engine::LabelTTF* QZ_LayerItemDetail::getAttributeLine(int i) const {
    engine::LabelTTF* lines[ItemView::kAttributeSlots] = {m_pTextAttack, m_pTextLife, m_pTalent, m_pTalent2};
    return i >= 0 && i < ItemView::kAttributeSlots ? lines[i] : nullptr;
}

// Counted from 1, like the layout names "m_pStar%d", while getAttributeLine counts from 0; index 0
// gives null.
engine::Sprite* QZ_LayerItemDetail::getStar(int i) const {
    return i >= 1 && i <= ItemView::kStars ? m_pStar[i - 1] : nullptr;
}

engine::Node* QZ_LayerItemDetail::getHoleCell(int i) const {
    return i >= 1 && i <= ItemView::kPreciousHolders ? m_pNodePrecious[i - 1] : nullptr;
}

// Attack and life first (only when not 0; an owned item's grow with level and rank, a template's
// are those of level 1, rank 0), then every other type of the map that has a name, until four
// lines are used. Types 13 and 14 hold hundredths of a percent.
void QZ_LayerItemDetail::showAttributes(const ItemTemplete* t) {
    // The lines are blanked, not hidden, so put only has to set a text.
    for (int i = 0; i < ItemView::kAttributeSlots; ++i)
        if (engine::LabelTTF* line = getAttributeLine(i)) line->setString(" ");
    int used = 0;
    // Fills the next free line, so an attribute that is left out leaves no gap.
    auto put = [&](const std::string& text) {
        if (engine::LabelTTF* line = getAttributeLine(used)) line->setString(text);
        ++used;
    };
    const std::pair<eItem_Attribute_Type, const char*> growing[] = {{eItem_Attribute_ATK, "50000061"},
                                                                    {eItem_Attribute_HP, "50000062"}};
    for (const auto& g : growing) {
        float value = m_item ? t->getAtrribute(g.first, m_item) : t->getAtrribute(g.first, 1, 0);
        if (value != 0) put(QZ_Format::fill("%s : %.0f", QZ_TextMgr::getText(g.second), value));
    }
    ItemManager* items = ItemManager::getInstance();
    bool rankedTreasure = m_item && t->isTreasure() && t->getItemRankMax() != 0;
    for (const auto& attr : t->getAtrributeMap()) {
        // When the lines run out the remaining attributes are dropped, so the map's order decides
        // which ones are seen.
        if (used >= ItemView::kAttributeSlots) break;
        uint16_t type = attr.first;
        if (type == eItem_Attribute_ATK || type == eItem_Attribute_HP) continue;
        DescriptionCommonUnit* row = items->getItemAttributeCommon(type);
        if (!row) continue;
        const std::string name = row->queryValue("Name")->toString();
        int32_t value = attr.second;
        // For a treasure that can rank up, the value at the item's rank replaces the template's.
        // The lookup counts from type 3, so type 5 asks for index 2; lower types keep the
        // template's value.
        if (rankedTreasure && type >= 3)
            value = items->getTresureOtherAttributeValue(static_cast<uint16_t>(type - 3), m_item->getItemRank());
        // A decimal type is stored times 100: 1250 reads "12.50%".
        if (ItemManager::isAttrValueDecimal(type)) put(QZ_Format::fill("%s : %.2f%%", name, value / 100.0));
        else put(QZ_Format::fill("%s : %d", name, value));
    }
}

void QZ_LayerItemDetail::showRuneAttributes(const ItemTemplete* t) {
    // Here the lines are hidden, and setText shows again the ones that get a value.
    for (int i = 0; i < ItemView::kAttributeSlots; ++i)
        if (engine::LabelTTF* line = getAttributeLine(i)) line->setVisible(false);
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    uint8_t rank = m_item ? m_item->getItemRank() : 0;
    for (uint8_t which = 0; which < 2; ++which) {
        uint8_t runeType = runes->getRuneType(t->getItemID(), which);
        int32_t value = runes->getAttrValueByRank(t->getItemID(), rank, which);
        if (value <= 0) continue;
        setText(getAttributeLine(which), QZ_Format::fill("%s:%d", QZ_RuneData::getRuneTypeDes(runeType), value), true);
    }
}

// The description as a label of the box's font, size, alignment and width: in a scroll view of
// the box's size, at its top, when it is taller than the box; centred in the box otherwise.
void QZ_LayerItemDetail::showDescription(const ItemTemplete* t) {
    if (!m_pdiscribe) return;
    // The box is measured before its text is replaced, since a label's size can follow its text.
    engine::Size box = m_pdiscribe->getContentSize();
    m_pdiscribe->setString("   ");
    std::string text = t->desc;
    // Each carriage return becomes a line break of its own, so "\r\n" in the text gives two.
    std::replace(text.begin(), text.end(), '\r', '\n');
    engine::LabelTTF* label = engine::LabelTTF::create(text, m_pdiscribe->getFontName(), m_pdiscribe->getFontSize(),
                                                       engine::Size(box.width, 0), m_pdiscribe->getHorizontalAlignment());
    engine::Size size = label->getContentSize();
    if (size.height > box.height) {
        engine::ScrollView* view = engine::ScrollView::create(box);
        view->setDirection(engine::ScrollViewDirection::Vertical);
        view->setContentSize(size);
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        view->addChild(label);
        // The offset is measured from the bottom, so a negative one brings the top of the text
        // into view: a box of 100 and a text of 160 give -60.
        view->setContentOffset(engine::Point(0, box.height - size.height));
        m_pdiscribe->addChild(view);
    } else {
        label->setPosition(engine::Point(box.width / 2, box.height / 2));
        m_pdiscribe->addChild(label);
    }
}

// Owned equipment only: the open holes holding a gem (gem type, hole type), then the empty open
// holes (0, hole type), then one locked cell (-1, 0) per further position up to the maximum.
void QZ_LayerItemDetail::showHoles(const ItemTemplete* t) {
    if (!m_item || !isEquipType(t->getItemType())) return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    int open = gems->getEquipOpenHoleNum(m_itemUID);
    std::vector<std::pair<int, int>> cells;
    // With three open holes, a gem in position 2 and a maximum of 5, the cells are the gem of hole
    // 2, empty hole 1, empty hole 3 and two locked ones. The cells therefore do not follow the
    // hole positions.
    for (int pos = 1; pos <= open; ++pos) {
        uint64_t gemUid = gems->getInlayPreciousUidByEquipPos(m_itemUID, pos);
        if (!gemUid) continue;
        ItemData* gem = items->findItemData(gemUid);
        // A gem uid without item data still gets its cell, with the type looked up for id 0.
        cells.emplace_back(gems->getPreciousTypeById(gem ? gem->getItemID() : 0),
                           gems->getHoleTypeByEquipUidAndPos(m_itemUID, pos));
    }
    for (int pos = 1; pos <= open; ++pos)
        if (!gems->getInlayPreciousUidByEquipPos(m_itemUID, pos))
            cells.emplace_back(QZ_NodeInfoHoleStatus::kEmpty, gems->getHoleTypeByEquipUidAndPos(m_itemUID, pos));
    for (int pos = open + 1; pos <= m_item->getMaxHoleNum(); ++pos) cells.emplace_back(QZ_NodeInfoHoleStatus::kLocked, 0);
    // Cells beyond the layout's holders are not shown. A holder that is missing uses up its cell,
    // which does not move on to the next one.
    for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(ItemView::kPreciousHolders); ++i) {
        if (!m_pNodePrecious[i]) continue;
        QZ_NodeInfoHoleStatus* cell = QZ_NodeInfoHoleStatus::create();
        if (!cell) continue;
        cell->setPreciousType(cells[i].first, cells[i].second);
        m_pNodePrecious[i]->addChild(cell);
    }
}

void QZ_LayerItemDetail::onCloseClicked(engine::Ref*, unsigned int) { closeDeferred(); }

bool QZ_LayerItemDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    // The numbering in the layout starts at 1, so "m_pStar1" goes to index 0; m_pNodePrecious
    // below works the same way. The layout names "gerCard" and "Exp" differ from their members'
    // names.
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("gerCard", engine::Node*, m_pGerCard);
    QZ_BIND_MEMBER("m_pQulity", engine::Sprite*, m_pQulity);
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pTextLife", engine::LabelTTF*, m_pTextLife);
    QZ_BIND_MEMBER("m_pTextAttack", engine::LabelTTF*, m_pTextAttack);
    QZ_BIND_MEMBER("m_pdiscribe", engine::LabelTTF*, m_pdiscribe);
    QZ_BIND_MEMBER("m_pTalent", engine::LabelTTF*, m_pTalent);
    QZ_BIND_MEMBER("m_pTalent2", engine::LabelTTF*, m_pTalent2);
    QZ_BIND_MEMBER("Exp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER_ARRAY("m_pNodePrecious%d", engine::Node*, m_pNodePrecious, 1);
    return false;
}

// No menu item of this layout gets a handler; the close button is bound as a control event below.
engine::SEL_MenuHandler QZ_LayerItemDetail::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemDetail::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerItemDetail::onCloseClicked);
    return nullptr;
}
