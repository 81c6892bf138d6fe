// The item row: life, binding, the mode table and the content. Its buttons are in
// QZ_NodeItemUnitButtons.cpp.
#include "Game/Item/QZ_NodeItemUnit.h"

#include <algorithm>
#include <memory>

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_Format.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

// Draws one list row for an item and switches its buttons by mode. A factory stores mode, uid and
// optional record, then reads the layout, which hands the named nodes to
// onAssignCCBMemberVariable, and only then draws. A refresh hides the old state, finds the item
// and its template, shows the mode's group and fills in the content; onResetData is the lighter
// path for a reused row and falls back to the refresh when there is nothing to draw. Both paths
// work on m_slots, which is indexed by Slot and filled through the names below, so this table must
// keep the order of the enum.
const char* const QZ_NodeItemUnit::kSlotNames[kSlotCount] = {
    "normal1", "normal2", "change", "sale", "choose", "choose2", "open",
    "m_pForgeNode", "m_pEnhanceNode", "m_pNodeLvup", "m_pNodeUse", "m_pNodeRecast", "m_pNodePreciousInlay",
    "m_pNodeRune", "m_pNodeRuneChange", "m_pTreasureForgeNode",
    "m_pNodeForge", "m_pNodeUpgrade", "m_pNodeEnhance", "m_pNodeTreasureForge",
    "isChecked", "isTreChecked", "OverTime", "PositionSign"};

namespace {
constexpr int kLastPosition = 9;  // itemGerID 1 to 9 is a line-up position, larger a general uid
const engine::Color3B kStarOwn(255, 255, 0);
const engine::Color3B kStarRank(255, 0, 0);

bool treasureLike(const ItemTemplete* t) { return isTreasureType(t->getItemType()); }

// The experience within the rank, "经验：done/needed"; a count below the rank's start shows 0.
std::string expText(int exp, int lo, int hi) {
    // The clamp has to come before the cast, since a negative difference turned unsigned would
    // read as a huge number. With exp 350, lo 300 and hi 500 the text shows 50/200; with exp 280
    // it shows 0/200.
    unsigned done = static_cast<unsigned>(std::max(0, exp - lo));
    // An upper bound below the lower one gives 0 here too, instead of wrapping.
    unsigned need = static_cast<unsigned>(std::max(0, hi - lo));
    return QZ_Format::fill("经验：%u/%u", done, need);
}
}  // namespace

// A null item is accepted: the uid becomes 0 and the row draws empty.
QZ_NodeItemUnit* QZ_NodeItemUnit::create(int32_t mode, ItemData* item) {
    QZ_NodeItemUnit* row = new QZ_NodeItemUnit();
    return engine::autoreleasedIfInit(row, row->initRow(mode, item, item ? item->getItemUID() : 0,
                                                        ItemView::kNodeItemPlain));
}

// Passes no record, so m_item stays null and each redraw asks the bag again for the uid.
QZ_NodeItemUnit* QZ_NodeItemUnit::create(int32_t mode, uint64_t itemUID, ItemView::QZ_NodeItemType type) {
    QZ_NodeItemUnit* row = new QZ_NodeItemUnit();
    if (!row->initRow(mode, nullptr, itemUID, type)) {
        // The row has not entered the autorelease pool yet, so a failed one must be deleted here.
        delete row;
        return nullptr;
    }
    // Has to follow initRow: the markers must be bound, and the refresh inside initRow hides every
    // marker.
    row->setNodeNotice(-1);
    return engine::autoreleased(row);
}

// Gives back the references the row holds: the kept record, the animation manager and the nodes
// bound from the layout. A newly bound member needs its release here as well.
QZ_NodeItemUnit::~QZ_NodeItemUnit() {
    engine::safeRelease(m_item);
    engine::safeRelease(m_animationManager);
    QZ_RELEASE_MEMBER_ARRAY(m_slots);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pExp);
    engine::safeRelease(m_pBeEquip);
    engine::safeRelease(m_pDescription);
    engine::safeRelease(m_pChoose2Label);
    engine::safeRelease(m_pChoose2MenuItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pEffetType);
    QZ_RELEASE_MEMBER_ARRAY(m_pEffetTypeDes);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_NodeItemUnit::initRow(int32_t mode, ItemData* item, uint64_t uid, ItemView::QZ_NodeItemType type) {
    if (!QZ_LayerWindow::init()) return false;
    // Mode, uid, type and record must all be in place before onResetWnd at the end, which draws
    // from them.
    m_subType = mode;
    m_itemUID = uid;
    m_nodeItemType = type;
    keepItem(item);
    // Fills the node pointers and m_animationManager. Before this call they are all null and the
    // drawing code would skip them.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    onResetWnd();
    return true;
}

void QZ_NodeItemUnit::keepItem(ItemData* item) {
    // Retain comes before release, so that passing the record already kept cannot drop its last
    // reference in between. A null item just clears the kept one.
    engine::safeRetain(item);
    engine::safeRelease(m_item);
    m_item = item;
}

ItemData* QZ_NodeItemUnit::currentItem() const {
    // The result is borrowed and may be null. A kept record wins over the bag, so a row built from
    // a record goes on drawing that record even if the bag no longer has it.
    return m_item ? m_item : ItemManager::getInstance()->findItemData(m_itemUID);
}

void QZ_NodeItemUnit::show(Slot slot, bool shown) {
    // A layout may lack a slot; such a slot is passed over, so callers need not test for it.
    if (m_slots[slot]) m_slots[slot]->setVisible(shown);
}

bool QZ_NodeItemUnit::isShown(Slot slot) const { return m_slots[slot] && m_slots[slot]->isVisible(); }

// The draw methods only turn on what they fill, so this has to run before them or a reused row
// would keep stars and attributes of its previous item.
void QZ_NodeItemUnit::hideContent() {
    for (engine::Node* n : {static_cast<engine::Node*>(m_pBeEquip), static_cast<engine::Node*>(m_pDescription)})
        if (n) n->setVisible(false);
    for (int i = 0; i < ItemView::kAttributeSlots; ++i) {
        if (m_pEffetType[i]) m_pEffetType[i]->setVisible(false);
        if (m_pEffetTypeDes[i]) m_pEffetTypeDes[i]->setVisible(false);
    }
    for (engine::Sprite* star : m_pStar)
        if (star) star->setVisible(false);
}

void QZ_NodeItemUnit::hideAll() {
    // kPositionSign holds the icon and stays visible; its children are replaced instead. The
    // markers of setNodeNotice are hidden as well and stay so until it is called again.
    for (int s = 0; s < kSlotCount; ++s)
        if (s != kPositionSign) show(static_cast<Slot>(s), false);
    if (m_pExp) m_pExp->setVisible(false);
    hideContent();
}

void QZ_NodeItemUnit::showDescription(const ItemTemplete* t) {
    if (!m_pDescription) return;
    m_pDescription->setVisible(true);
    m_pDescription->setString(t->desc);
}

void QZ_NodeItemUnit::onResetWnd() {
    hideAll();
    ItemData* item = currentItem();
    // A null item leaves t null, so the one test below covers both a missing item and a missing
    // template.
    const ItemTemplete* t = item ? ItemManager::getInstance()->findItemTemplete(item->getItemID()) : nullptr;
    if (!t) {
        // hideAll does not touch the name label, so the old name has to be blanked here.
        if (m_pName) m_pName->setString("");
        if (engine::Node* holder = m_slots[kPositionSign]) {
            holder->removeAllChildren();
            // m_itemUID is 64 bits wide, which picks the uid form of create and not the template
            // id form.
            if (QZ_NodeItem* icon = QZ_NodeItem::create(m_itemUID)) holder->addChild(icon);
        }
        return;
    }
    showMode(item, t);
    drawContent(item, t);
}

// The mode table: which group a mode shows.
void QZ_NodeItemUnit::showMode(const ItemData* item, const ItemTemplete* t) {
    // This one item id gets no button group in the equipment and treasure bags.
    bool reinforcement = item->getItemID() == ItemID::kReinforceItem;
    switch (m_subType) {
        case ItemView::kRowEquipBag:
            if (reinforcement) break;
            show(kNormal1);
            // Exactly one of the two shows. Rank 9 with a next item id gives kForgeNode; rank 8,
            // or rank 9 with a next id of 0, gives kEnhanceNode.
            show(item->getItemRank() > 8 && t->getNewItemID() != 0 ? kForgeNode : kEnhanceNode);
            show(kNodeLvup);
            break;
        case ItemView::kRowTreasureBag:
            if (reinforcement) break;
            // A treasure whose highest rank is 0 cannot be ranked, and its kNormal2 group stays
            // hidden.
            show(kNormal2, t->getItemRankMax() != 0);
            // Comes on top of kNormal2 and needs rank 9 exactly: a star 5 treasure at rank 9 gets
            // both slots, at rank 8 or 10 neither.
            if (t->getItemStar() > 4 && item->getItemRank() == 9) {
                show(kNormal1);
                show(kTreasureForgeNode);
            }
            break;
        case ItemView::kRowOtherBag:
            show(kOpen, t->getItemType() == ITEM_TYPE_OTHER_FIRST);
            // Both ends count, so three ids in a row show this group.
            show(kNodeUse, item->getItemID() >= 25070 && item->getItemID() <= 25072);
            showDescription(t);
            break;
        case 4: case 5: case 6: case 7: show(kChange); break;
        // The check mark is read back from the record, so a choice survives when the row is reused
        // for another item and later returns to this one.
        case ItemView::kRowSale: show(kSale); show(kIsChecked, item->getReadyForSell()); break;
        case ItemView::kRowRankUpMaterial: show(kChoose); break;
        case ItemView::kRowTreasureMaterial: show(kChoose2); break;
        case ItemView::kRowForgeMaterial: show(kNodeUse); break;
        case ItemView::kRowTreasureReset: show(kNodeRecast); break;
        case ItemView::kRowGemMaterial: case ItemView::kRowGemEquip: show(kChoose); break;
        case ItemView::kRowGemInlay: show(kNodePreciousInlay); break;
        case ItemView::kRowReinforcement:
            show(kChange);
            showDescription(t);
            break;
        case ItemView::kRowEvolution: show(kChoose); break;
        // Tests the kept record, not the item parameter, which is never null here: a row built
        // from a uid shows kNodeRune without the change button.
        case ItemView::kRowRuneChange: show(kNodeRune); show(kNodeRuneChange, m_item != nullptr); break;
        case ItemView::kRowRuneTarget: show(kChoose); break;
        case ItemView::kRowRuneMaterial: show(kChoose2); break;
        // A mode without a case shows no group, yet its content is still drawn.
        default: break;
    }
}

// The sale list's rebind: a smaller hide and show than the refresh, then the content.
void QZ_NodeItemUnit::onResetData(int32_t mode, ItemData* item) {
    m_subType = mode;
    m_itemUID = item ? item->getItemUID() : 0;
    // Must come after the uid has been read from item and before any drawing, since the fallback
    // below draws from m_item.
    keepItem(item);
    // Slots outside this list keep their visibility, which is why the equipment case below sets
    // kForgeNode and kEnhanceNode both ways.
    for (Slot s : {kChange, kNormal1, kNormal2, kSale, kOpen, kChoose2, kIsChecked, kIsTreChecked, kOverTime})
        show(s, false);
    hideContent();
    const ItemTemplete* t = item ? ItemManager::getInstance()->findItemTemplete(item->getItemID()) : nullptr;
    if (!t) {
        // The full refresh hides the remaining slots too and draws the empty row.
        onResetWnd();
        return;
    }
    switch (mode) {
        case ItemView::kRowEquipBag:
            show(kNormal1);
            show(kForgeNode, item->getItemRank() > 8 && t->getNewItemID() != 0);
            show(kEnhanceNode, !(item->getItemRank() > 8 && t->getNewItemID() != 0));
            break;
        case ItemView::kRowTreasureBag: show(kNormal2); break;
        case ItemView::kRowOtherBag:
            show(kOpen, t->getItemType() == ITEM_TYPE_OTHER_FIRST);
            showDescription(t);
            break;
        // These modes need no rule of their own here and share the table of the full refresh.
        case 4: case 5: case 6: case 7: case ItemView::kRowSale: case ItemView::kRowRankUpMaterial:
        case ItemView::kRowTreasureMaterial:
            showMode(item, t);
            break;
        default: break;
    }
    drawContent(item, t);
}

void QZ_NodeItemUnit::drawContent(ItemData* item, const ItemTemplete* t) {
    // Name and icon are looked up by uid, while the attributes, stars and experience below come
    // from the record passed in.
    if (m_pName) m_pName->setString(ItemManager::getInstance()->realName(m_itemUID));
    if (engine::Node* holder = m_slots[kPositionSign]) {
        // Without this each redraw would stack another icon on the last one.
        holder->removeAllChildren();
        if (QZ_NodeItem* icon = QZ_NodeItem::create(m_itemUID)) holder->addChild(icon);
    }
    drawAttributes(item, t);
    drawStars(item, t);
    drawHolder(item, t);
    // Runs after drawHolder because both write the same label: for an inlaid gem the equipment's
    // name replaces whatever was there.
    drawGemHolder();
    // Items of these two types show their description in every mode, not just in those where
    // showMode asks for it.
    if (t->getItemType() == ITEM_TYPE_OTHER || t->getItemType() == ITEM_TYPE_OTHER2) showDescription(t);
    drawExp(item, t);
}

// One attribute in the next slot: its icon (the "Icon" frame of its "itematrribute.xml" row) and
// the text; a type without a row is skipped. False once the four slots are used.
bool QZ_NodeItemUnit::putAttribute(int& slot, uint16_t type, const std::string& text) {
    // slot is the caller's running index, moved on only when an attribute is really placed.
    if (slot >= ItemView::kAttributeSlots) return false;
    ItemManager* items = ItemManager::getInstance();
    DescriptionCommonUnit* row = items->getItemAttributeCommon(type);
    if (!row) {
        engine::log("pItemCommon NULL for type=%d", type);
        // True without moving slot: the next attribute takes this place, so an unknown type leaves
        // no gap.
        return true;
    }
    if (engine::Sprite* icon = m_pEffetType[slot]) {
        items->setSpriteFrame(icon, row->queryValue("Icon")->toString());
        icon->setVisible(true);
    }
    if (engine::LabelTTF* label = m_pEffetTypeDes[slot]) {
        label->setString(text);
        label->setVisible(true);
    }
    ++slot;
    // Filling the last slot, index 3, moves slot to 4 and returns false, which tells the caller to
    // stop.
    return slot < ItemView::kAttributeSlots;
}

// Attack and life (when the template has them) grow with level and rank; the other types show the
// map value, or a ranked treasure's bonus at its rank. Types 13 and 14 hold hundredths of a
// percent and always show as "%.2f%%" of value / 100.
void QZ_NodeItemUnit::drawAttributes(ItemData* item, const ItemTemplete* t) {
    unsigned type = t->getItemType();
    if (type == ITEM_TYPE_OTHER2) return;
    int slot = 0;
    if (type == ITEM_TYPE_RUNE) {
        QZ_RuneData* runes = QZ_RuneData::getInstance();
        // A rune has at most two attributes, numbered 0 and 1.
        for (uint8_t k = 0; k < 2; ++k) {
            uint8_t attr = QZ_RuneData::runeTypeToAttrType(runes->getRuneType(item->getItemID(), k));
            int32_t value = runes->getAttrValueByRank(item->getItemID(), item->getItemRank(), k);
            // Zero or less means there is nothing to show for this attribute.
            if (value <= 0) continue;
            // Ties the attribute to its own place: if the first is skipped, the second still
            // stands in the second slot. The increment inside putAttribute is thereby overwritten
            // on the next pass.
            slot = k;
            putAttribute(slot, attr, QZ_Format::fill("%d", value));
        }
        return;
    }
    // Attack and life go first whatever the order of the map, so they take the leading slots.
    for (eItem_Attribute_Type growing : {eItem_Attribute_ATK, eItem_Attribute_HP})
        if (t->containsAtrribute(growing) &&
            !putAttribute(slot, growing, QZ_Format::fill("%.0f", t->getAtrribute(growing, item))))
            return;
    ItemManager* items = ItemManager::getInstance();
    for (const auto& attr : t->getAtrributeMap()) {
        uint16_t key = attr.first;
        // Already drawn by the loop above; without this they would appear twice.
        if (key == eItem_Attribute_ATK || key == eItem_Attribute_HP) continue;
        int32_t value = attr.second;
        // The bonus is asked for by key minus 3, so key 5 asks for index 2. The test key >= 3
        // keeps the subtraction from going below zero and wrapping in 16 bits.
        if (t->getItemRankMax() != 0 && treasureLike(t) && key >= 3)
            value = items->getTresureOtherAttributeValue(static_cast<uint16_t>(key - 3), item->getItemRank());
        // Dividing by 100.0 keeps the fraction: a value of 1250 shows as "12.50%".
        std::string text = ItemManager::isAttrValueDecimal(key) ? QZ_Format::fill("%.2f%%", value / 100.0)
                                                                : QZ_Format::fill("%d", value);
        // Attributes beyond the last slot are dropped without notice.
        if (!putAttribute(slot, key, text)) return;
    }
}

// star + rank / 10 stars, at most six: the template's own in yellow, those of the rank in red.
void QZ_NodeItemUnit::drawStars(const ItemData* item, const ItemTemplete* t) {
    int own = t->getItemStar();
    // Whole division: rank 9 adds no star, rank 10 adds one. Star 5 at rank 23 would make 7 and is
    // cut to 6, five yellow and one red.
    int n = std::min(ItemView::kStars, own + item->getItemRank() / 10);
    for (int i = 0; i < n; ++i) {
        if (!m_pStar[i]) continue;
        m_pStar[i]->setVisible(true);
        m_pStar[i]->setColor(i < own ? kStarOwn : kStarRank);
    }
}

void QZ_NodeItemUnit::setHolderText(const std::string& text) {
    if (!m_pBeEquip) return;
    m_pBeEquip->setString(text);
    m_pBeEquip->setVisible(true);
}

// itemGerID 1 to 9 is a line-up position (reinforcement gear 7 to 9): its general, or "70000131"
// when the position is empty; a larger value is a general's uid (a general no longer owned reads
// as an empty position). Either way the "starequip" timeline runs.
void QZ_NodeItemUnit::drawHolder(const ItemData* item, const ItemTemplete* t) {
    uint64_t holder = item->getItemGerID();
    // Nobody wears the item. The label needs no clearing, as hideContent has already hidden it.
    if (holder == 0) return;
    GerData* ger = nullptr;
    if (holder <= kLastPosition) {
        // Positions count from 1 in the item and from 0 in the team, so 9 asks for index 8. A
        // position that is not found leaves ger null and reads as empty.
        if (TeamDataStruct* pos = QZ_TeamData::getInstance()->getTeamPos(static_cast<int>(holder) - 1)) ger = pos->getGer();
        engine::log("QZ_NodeItemUnit pos=%llu, true gerId=%llu, itemType=%d", static_cast<unsigned long long>(holder),
                    static_cast<unsigned long long>(ger ? ger->getGerID() : 0), t->getItemType());
    } else {
        ger = QZ_GerManager::getInstance()->getGerDataByUID(holder);
    }
    if (ger) {
        // The name arrives as an array this method must free; the unique_ptr does so with delete[]
        // on leaving the block.
        std::unique_ptr<char[]> name(QZ_GerManager::getInstance()->getGerRealName(ger->getGerTypeID(), ger->getGerQuallity()));
        setHolderText(QZ_Format::fillKey("70000090", name ? name.get() : ""));
    } else {
        setHolderText(QZ_TextMgr::getText("70000131"));
    }
    // Only a layout that has this timeline runs it; the label text is set either way.
    if (m_animationManager && m_animationManager->findSequence(ItemView::kHolderSequence))
        m_animationManager->runAnimationsForSequenceNamed(ItemView::kHolderSequence);
}

// A gem set in equipment names that equipment ("60000119", or "60000120" with its rank).
void QZ_NodeItemUnit::drawGemHolder() {
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    if (!gems->checkPreciousIsInlaid(m_itemUID)) return;
    ItemManager* items = ItemManager::getInstance();
    ItemData* equip = items->findItemData(gems->getPreciousEquipUid(m_itemUID));
    // The equipment is not in the bag, so the label keeps what drawHolder left in it.
    if (!equip) return;
    std::string name = items->getItemNameByTid(equip->getItemID());
    // An unranked piece uses the text without a rank, so no "0" is printed.
    if (equip->getItemRank() == 0) setHolderText(QZ_Format::fillKey("60000119", name));
    else setHolderText(QZ_Format::fillKey("60000120", name, equip->getItemRank()));
}

// Treasures: within the rank, E(rank − 1) to E(rank) (an 8-bit rank, so rank 0 asks E(255), which
// reads 0); runes: E(rank) to E(rank + 1); "经验：--/--" at the top rank.
void QZ_NodeItemUnit::drawExp(const ItemData* item, const ItemTemplete* t) {
    if (!m_pExp) return;
    bool rune = t->getItemType() == ITEM_TYPE_RUNE;
    // For other items the label is left alone.
    if (!rune && !treasureLike(t)) return;
    uint8_t rank = item->getItemRank();
    uint8_t star = t->getItemStar();
    // Stays as it is when the rank has reached the template's maximum, where there is no next step
    // to count towards.
    std::string text = "经验：--/--";
    if (rank < t->getItemRankMax()) {
        if (rune) {
            QZ_RuneData* runes = QZ_RuneData::getInstance();
            // A rune at rank 2 counts from E(2) to E(3).
            text = expText(item->getExp(), runes->getExpByRank(rank, star),
                           runes->getExpByRank(static_cast<uint8_t>(rank + 1), star));
        } else {
            ItemManager* items = ItemManager::getInstance();
            // A treasure at rank 2 counts from E(1) to E(2), one step lower than a rune. The cast
            // is needed because rank - 1 is computed as an int.
            text = expText(item->getExp(), items->getExpByRank(static_cast<uint8_t>(rank - 1), star),
                           items->getExpByRank(rank, star));
        }
    }
    m_pExp->setString(text);
    m_pExp->setVisible(true);
}

void QZ_NodeItemUnit::onInitSelect(bool selected) { show(kIsTreChecked, selected); }

// Kinds 1 to 4 name their markers; -1 asks the notice rules for the item in a slot (node item
// type 1) or shows the recommendation mark (type 2).
void QZ_NodeItemUnit::setNodeNotice(int32_t kind) {
    show(kMarkForge, false);
    show(kMarkUpgrade, false);
    show(kMarkEnhance, false);
    switch (kind) {
        case 1: show(kMarkUpgrade); return;
        case 2: show(kMarkEnhance); return;
        case 3: show(kMarkUpgrade); show(kMarkEnhance); return;
        case 4: show(kMarkTreasureForge); return;
        // Goes on to the choice by node item type below; each other kind has returned by then. A
        // plain row matches neither branch and shows no marker.
        case -1: break;
        default: return;
    }
    if (m_nodeItemType == ItemView::kNodeItemEquiped) {
        engine::log("seNodeNotice show effect equiped");
        ItemData* item = currentItem();
        // A uid that is no longer in the bag leaves the markers hidden.
        if (!item) return;
        uint64_t better = 0;
        // The results are numbered differently from the kinds above: 2 and 3 also show kMarkForge,
        // and kMarkTreasureForge answers to 6, not 4.
        switch (NodeNotice::ItemHasNodeNotice(item, nullptr, better)) {
            case 1: show(kMarkUpgrade); break;
            case 2: show(kMarkEnhance); show(kMarkForge); break;
            case 3: show(kMarkUpgrade); show(kMarkEnhance); show(kMarkForge); break;
            case 6: show(kMarkTreasureForge); break;
            default: break;
        }
    } else if (m_nodeItemType == ItemView::kNodeItemRecommend) {
        engine::log("seNodeNotice show effect change");
        show(kMarkUpgrade);
    }
}

engine::LabelTTF* QZ_NodeItemUnit::getAttributeLabel(int i) const {
    // Callers count from 1, as the layout names do, and the array from 0. An index out of range
    // gives null.
    return i >= 1 && i <= ItemView::kAttributeSlots ? m_pEffetTypeDes[i - 1] : nullptr;
}

engine::Sprite* QZ_NodeItemUnit::getAttributeIcon(int i) const {
    return i >= 1 && i <= ItemView::kAttributeSlots ? m_pEffetType[i - 1] : nullptr;
}

engine::Sprite* QZ_NodeItemUnit::getStar(int i) const { return i >= 1 && i <= ItemView::kStars ? m_pStar[i - 1] : nullptr; }

int QZ_NodeItemUnit::shownStars() const {
    int n = 0;
    for (engine::Sprite* star : m_pStar)
        if (star && star->isVisible()) ++n;
    return n;
}

bool QZ_NodeItemUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    // The window's own members get the first chance at the name.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("Exp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("beEquip", engine::LabelTTF*, m_pBeEquip);
    QZ_BIND_MEMBER("Description", engine::LabelTTF*, m_pDescription);
    QZ_BIND_MEMBER("choose2Label", engine::LabelTTF*, m_pChoose2Label);
    QZ_BIND_MEMBER("choose2MenuItem", engine::MenuItem*, m_pChoose2MenuItem);
    // The last argument is the first number in the names, so "EffetType1" goes to index 0.
    QZ_BIND_MEMBER_ARRAY("EffetType%d", engine::Sprite*, m_pEffetType, 1);
    QZ_BIND_MEMBER_ARRAY("EffetType%dDes", engine::LabelTTF*, m_pEffetTypeDes, 1);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    // The row is the owner of its layout; names meant for another target are left to that target.
    if (target != this) return false;
    if (memberName == "scrollmenu") {
        // With swallowing off, a touch on a row's button also reaches the list below, so a drag
        // that begins there can still scroll. The menu itself is not stored.
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    for (int s = 0; s < kSlotCount; ++s) {
        if (memberName != kSlotNames[s]) continue;
        // A node that cannot be bound is logged, and the name still counts as handled.
        if (!QZ_LayoutBinding::bindMember(m_slots[s], node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeItemUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onDetailClicked", QZ_NodeItemUnit::onDetailClicked);
    QZ_BIND_MENU("onEnhanceClicked", QZ_NodeItemUnit::onEnhanceClicked);
    QZ_BIND_MENU("onEnhance2Clicked", QZ_NodeItemUnit::onEnhance2Clicked);
    QZ_BIND_MENU("onLevelUpClicked", QZ_NodeItemUnit::onLevelUpClicked);
    QZ_BIND_MENU("onSaleClicked", QZ_NodeItemUnit::onSaleClicked);
    QZ_BIND_MENU("onChangeClicked", QZ_NodeItemUnit::onChangeClicked);
    QZ_BIND_MENU("onChooseClicked", QZ_NodeItemUnit::onChooseClicked);
    QZ_BIND_MENU("onOpenClicked", QZ_NodeItemUnit::onOpenClicked);
    QZ_BIND_MENU("onTreChooseClicked", QZ_NodeItemUnit::onTreChooseClicked);
    QZ_BIND_MENU("onForgeClicked", QZ_NodeItemUnit::onForgeClicked);
    QZ_BIND_MENU("onTreasureForgeClicked", QZ_NodeItemUnit::onTreasureForgeClicked);
    QZ_BIND_MENU("onPreciousInlayClicked", QZ_NodeItemUnit::onPreciousInlayClicked);
    QZ_BIND_MENU("onRecastClicked", QZ_NodeItemUnit::onRecastClicked);
    QZ_BIND_MENU("onUseClicked", QZ_NodeItemUnit::onUseClicked);
    // A selector name that is not listed gets no handler.
    return nullptr;
}

// The row has no control events; all its buttons are menu items.
engine::SEL_ControlHandler QZ_NodeItemUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
