// The gem screen's compose view: the material panel, the five slots and the automatic choice.
#include <set>
#include <utility>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/Util.h"
#include "Game/Item/ComposeCostTemplete.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

using namespace PreciousScreen;

namespace {
constexpr size_t kFormatBuffer = 40;  // "90000002" and "90000003" are filled into 40 bytes
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }

int gemType(const ItemData* gem) {
    // The gem tables are looked up by 16-bit template id, hence the narrowing; gem ids have to
    // stay within 65535.
    return QZ_PreciousData::getInstance()->getPreciousTypeById(static_cast<uint16_t>(gem->getItemID()));
}
int gemLevel(const ItemData* gem) {
    return QZ_PreciousData::getInstance()->getPreciousLvById(static_cast<uint16_t>(gem->getItemID()));
}
// Asks by the gem's own uid, since two gems of one template can differ in being inlaid.
bool inlaid(const ItemData* gem) { return QZ_PreciousData::getInstance()->checkPreciousIsInlaid(gem->getItemUID()); }

std::string nameOf(int32_t tid) { return ItemManager::getInstance()->getItemNameByTid(static_cast<uint32_t>(tid)); }

// For the paths that send a request: a missing row is logged and the caller stops without sending.
// The display code asks for the row directly and just leaves out the price.
ComposeCostTemplete* composeRow(int level) {
    ComposeCostTemplete* row = QZ_PreciousData::getInstance()->getComposeCostTempleteByLv(level);
    if (!row) engine::log("QZ_LayerPrecious: no compose price for gem level %d", level);
    return row;
}
}  // namespace

void QZ_LayerPrecious::onComposeSystemClick(engine::Ref*) {
    // A press while the compose view is already open is dropped; running showComposeView again
    // would throw away the chosen material and the slots.
    if (busyIgnores("onComposeSystemClick") || m_view == kViewCompose) return;
    showComposeView();
}

void QZ_LayerPrecious::showComposeView() {
    // Starts the view from nothing: slots, material and search position are reset, and so are the
    // hole and equipment chosen in the inlay view.
    m_view = kViewCompose;
    for (uint64_t& slot : m_slots) slot = 0;
    m_pos = 0;
    m_equipUid = 0;
    m_searchType = m_searchLv = 1;
    show(LabelOneKeyChoice, 1, true);
    show(LabelChoiceAgain, 1, false);
    show(NodeComposeNew, 1, true);
    // Clearing comes first so that resetNewComposeInfo finds uid 0 and draws the panel's empty
    // form with both buttons disabled.
    clearMaterial();
    resetNewComposeInfo();
    show(NodeAddButton, 1, true);
    // Besides the inlay nodes this hides the cost labels of the five slots; checkCost brings them
    // back once the slots are filled.
    for (Member m : {NodeInlay, NodeInlayButton, ItemComposeHelp, ItemInlayHelp, LabelIntro, LabelComposeCostProp,
                     LabelComposeCostMoney, LabelComposeCostIntro})
        show(m, 1, false);
    showAll(LabelComposeAttr, false);
    for (int i = 1; i <= kComposeIcons; ++i) empty(NodeComposeIcon, i);
    show(ItemOnekey, 1, true);
}

bool QZ_LayerPrecious::checkPreciousIsSelect(uint64_t gemUid) const {
    for (uint64_t slot : m_slots)
        if (slot != 0 && slot == gemUid) return true;
    return false;
}

void QZ_LayerPrecious::openMaterialList() {
    if (auto* list = QZ_LayerPreciousList::create(kListMaterial, this)) pushLayer(list, true);
}

void QZ_LayerPrecious::onChooseStuff(engine::Ref*, unsigned int) {
    if (busyIgnores("onChooseStuff")) return;
    engine::log("选择新宝石合成中的材料宝石");
    openMaterialList();
}

void QZ_LayerPrecious::onClickComposeIcon(int slot) {
    if (busyIgnores("onClickComposeIcon")) return;
    engine::log("选择了第%d个宝石", slot);
    empty(NodeComposeIcon, kComposeIcons);
    show(LabelComposeAttr, kComposeIcons, false);
    // The field is shared by both views: a hole number in the inlay view, the pressed slot's
    // number here.
    m_pos = static_cast<uint8_t>(slot);
    openMaterialList();
}

void QZ_LayerPrecious::onClickComposeIcon1(engine::Ref*) { onClickComposeIcon(1); }
void QZ_LayerPrecious::onClickComposeIcon2(engine::Ref*) { onClickComposeIcon(2); }
void QZ_LayerPrecious::onClickComposeIcon3(engine::Ref*) { onClickComposeIcon(3); }
void QZ_LayerPrecious::onClickComposeIcon4(engine::Ref*) { onClickComposeIcon(4); }
void QZ_LayerPrecious::onClickComposeIcon5(engine::Ref*) { onClickComposeIcon(5); }

// Uid, type, level and list are dropped together. A uid of 0 stands for "no material" in
// rebuildMaterialList, resetNewComposeInfo and onClickNewPrecious.
void QZ_LayerPrecious::clearMaterial() {
    m_materialUid = 0;
    m_materialType = m_materialLv = 0;
    m_materials->removeAllObjects();
}

// The gems of the material's type and level that are not inlaid, in the bag's order.
void QZ_LayerPrecious::rebuildMaterialList() {
    // The filter uses the stored type and level and not the material gem itself, so the list can
    // be rebuilt after that gem was consumed. afterComposeReply depends on this.
    m_materials->removeAllObjects();
    if (m_materialUid == 0) return;
    for (ItemData* gem : *ItemManager::getInstance()->preciousArray)
        if (gemType(gem) == m_materialType && gemLevel(gem) == m_materialLv && !inlaid(gem)) m_materials->addObject(gem);
}

void QZ_LayerPrecious::addPreciousNew(uint64_t gemUid) {
    const ItemData* gem = ItemManager::getInstance()->findItemData(gemUid);
    // A newly chosen material restarts the automatic search at type 1, level 1.
    // checkOneKeyByTypeAndLv, which also calls this, therefore stores its own position afterwards.
    m_searchType = m_searchLv = 1;
    if (!gem) {
        clearMaterial();
        resetNewComposeInfo();
        return;
    }
    m_materialUid = gemUid;
    // Type and level have to be set before the rebuild, which filters by them, and the list before
    // the redraw, which counts it.
    m_materialType = gemType(gem);
    m_materialLv = gemLevel(gem);
    rebuildMaterialList();
    resetNewComposeInfo();
}

void QZ_LayerPrecious::resetNewComposeInfo() {
    // Both icon holders are emptied on entry, so repeated calls leave at most one icon in each.
    empty(NodeStuff, 1);
    empty(NodeProduct, 1);
    ItemManager* items = ItemManager::getInstance();
    const ItemData* gem = m_materialUid ? items->findItemData(m_materialUid) : nullptr;
    const ItemTemplete* t = gem ? items->findItemTemplete(gem->getItemID()) : nullptr;
    // No material, a gem that has left the bag and a gem without a template end alike: the choice
    // is dropped and the panel shows its empty form.
    if (!t) {
        clearMaterial();
        for (Member m : {ItemComposeOne, ItemComposeAll})
            if (engine::MenuItem* b = item(m)) b->setEnabled(false);
        setText(LabelComposeOneNeed, 1, QZ_TextMgr::getText("60000236"));
        setText(LabelComposeAllNeed, 1, QZ_TextMgr::getText("60000236"));
        for (Member m : {LabelStuff, LabelStuffIntro, LabelProduct, LabelProductIntro, LabelComposeMaterial, LabelComposeRate})
            setText(m, 1, "");
        return;
    }
    // Enabled even with fewer than five gems; composeWithPrices then answers the press with a
    // toast.
    for (Member m : {ItemComposeOne, ItemComposeAll})
        if (engine::MenuItem* b = item(m)) b->setEnabled(true);
    const int count = static_cast<int>(m_materials->count());
    // Whole groups only: 13 gems give 2 groups and 3 stay over. The product label shows this
    // number.
    const int groups = count / kGroup;
    setText(LabelStuff, 1, QZ_Format::fill("%s(%d)", t->getItemName(), count));
    setText(LabelStuffIntro, 1, t->desc);
    const int next = t->getNextStone();
    if (next == 0) return;
    const ItemTemplete* product = items->findItemTemplete(static_cast<uint32_t>(next));
    setText(LabelProduct, 1, QZ_Format::fill("%s(%d)", product ? product->getItemName() : std::string(), groups));
    setText(LabelProductIntro, 1, product ? product->desc : std::string());
    if (const ComposeCostTemplete* row = QZ_PreciousData::getInstance()->getComposeCostTempleteByLv(m_materialLv)) {
        const std::string material = nameOf(row->getCostItemID());
        if (engine::LabelTTF* l = label(LabelComposeMaterial)) {
            l->setVisible(!material.empty());
            if (!material.empty()) {
                l->setString(Util::fitBuffer(QZ_Format::fillKey("90000002", material, row->getCostItemNum()), kFormatBuffer));
                // The amount is raised to at least 0 before the unsigned cast; a -1 would turn
                // into 4294967295 and the label would show red whatever is owned.
                const bool enough = items->getItemEntityCount(static_cast<uint32_t>(row->getCostItemID())) >=
                                    static_cast<uint32_t>(std::max(0, row->getCostItemNum()));
                l->setColor(enough ? kGreen : kRed);
            }
        }
        setText(LabelComposeRate, 1, Util::fitBuffer(QZ_Format::fillKey("90000003", row->getComposeRate()), kFormatBuffer));
        const std::string money = nameOf(row->getMoneyId());
        // With 13 gems and a price of 100 the labels read 100 for one and 200 for all. Below one
        // full group both show the same text as the empty panel.
        if (groups > 0) {
            setText(LabelComposeOneNeed, 1, QZ_Format::fill("%s*%d", money, row->getMoneyNum()));
            setText(LabelComposeAllNeed, 1, QZ_Format::fill("%s*%d", money, groups * row->getMoneyNum()));
        } else {
            setText(LabelComposeOneNeed, 1, QZ_TextMgr::getText("60000236"));
            setText(LabelComposeAllNeed, 1, QZ_TextMgr::getText("60000236"));
        }
    }
    if (engine::Node* holder = member(NodeStuff))
        if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint16_t>(gem->getItemID()))) holder->addChild(icon);
    if (engine::Node* holder = member(NodeProduct))
        if (QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<uint16_t>(next))) holder->addChild(icon);
    // Has to stay after the drawing above, as it overwrites it: at the level limit the product's
    // texts, icon and both prices are taken back, while the material stays shown.
    if (m_materialLv >= QZ_PreciousData::getInstance()->getComposeMaxLv()) {
        setText(LabelProduct, 1, "");
        setText(LabelProductIntro, 1, "");
        empty(NodeProduct, 1);
        setText(LabelComposeOneNeed, 1, QZ_TextMgr::getText("60000236"));
        setText(LabelComposeAllNeed, 1, QZ_TextMgr::getText("60000236"));
    }
}

// firstByEntity: the first price counts the bag's items (getItemEntityCount) rather than every
// holding (getItemEntityCountTrans).
bool QZ_LayerPrecious::checkTwoPrices(int32_t firstId, int64_t firstNeed, bool firstByEntity, int32_t secondId,
                                      int64_t secondNeed) const {
    ItemManager* items = ItemManager::getInstance();
    // Amounts are compared in 64 bits, as compose all multiplies the prices by the number of
    // groups.
    const int64_t firstHave = firstByEntity ? static_cast<int64_t>(items->getItemEntityCount(static_cast<uint32_t>(firstId)))
                                            : items->getItemEntityCountTrans(static_cast<uint32_t>(firstId));
    const int64_t secondHave = items->getItemEntityCountTrans(static_cast<uint32_t>(secondId));
    const bool firstShort = firstHave < firstNeed, secondShort = secondHave < secondNeed;
    // One toast at most. When both are short a general text appears; when one is, the toast names
    // it with the missing amount: 500 needed of the second and 450 held gives 50.
    if (firstShort && secondShort) {
        toastKey("60000053");
        return false;
    }
    if (secondShort) {
        toast(QZ_Format::fillKey("60000064", nameOf(secondId), secondNeed - secondHave));
        return false;
    }
    if (firstShort) {
        toast(QZ_Format::fillKey("60000064", nameOf(firstId), firstNeed - firstHave));
        return false;
    }
    return true;
}

// groups 0: compose one (the first five); else compose all, the prices times the groups.
void QZ_LayerPrecious::composeWithPrices(int groups) {
    const unsigned count = m_materials->count();
    // Tested before the row and prices, so the code below can count on at least five gems in the
    // list.
    if (count <= 4) {
        toastKey("60000053");
        return;
    }
    const ComposeCostTemplete* row = composeRow(m_materialLv);
    if (!row) return;
    // Compose one passes 0 groups but still pays once.
    const int64_t times = groups > 0 ? groups : 1;
    if (!checkTwoPrices(row->getCostItemID(), times * row->getCostItemNum(), true, row->getMoneyId(),
                        times * row->getMoneyNum()))
        return;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    if (groups > 0) {
        // The call gets the entire list, gems beyond the last full group included, while the
        // prices checked above cover the full groups only.
        gems->cs_gemstone_compose_onekey(m_materials);
        return;
    }
    std::vector<uint64_t> five;
    // The first five in bag order; the count test above keeps the indexes in range.
    for (unsigned i = 0; i < static_cast<unsigned>(kGroup); ++i)
        five.push_back(static_cast<ItemData*>(m_materials->objectAtIndex(i))->getItemUID());
    gems->cs_gemstone_compose(five);
}

void QZ_LayerPrecious::onClickComposeOne(engine::Ref*) {
    if (busyIgnores("onClickComposeOne")) return;
    composeWithPrices(0);
}

void QZ_LayerPrecious::onClickComposeAll(engine::Ref*) {
    if (busyIgnores("onClickComposeAll")) return;
    // Fewer than five gems give 0 groups here, which would mean compose one, but composeWithPrices
    // has already returned on the count by then.
    composeWithPrices(static_cast<int>(m_materials->count()) / kGroup);
}

void QZ_LayerPrecious::onClickNewPrecious(engine::Ref*, unsigned int) {
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    engine::log("宝石等级限制是%d", gems->getComposeMaxLv());
    ItemManager* items = ItemManager::getInstance();
    const ItemData* gem = m_materialUid ? items->findItemData(m_materialUid) : nullptr;
    const ItemTemplete* t = gem ? items->findItemTemplete(gem->getItemID()) : nullptr;
    // These are the cases without a product to show: no usable material, a level at the limit, or
    // a template with no next gem.
    if (!t || m_materialLv >= gems->getComposeMaxLv() || t->getNextStone() == 0) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The detail is attached to the running scene and not to this layer, which is why the scene is
    // checked before the detail is created.
    if (QZ_LayerItemDetail* detail = QZ_LayerItemDetail::createByType(static_cast<uint16_t>(t->getNextStone())))
        scene->addChild(detail, 4);
}

// --- the automatic choice

// At least five free gems of one type at the level (gems above level 5 never count).
bool QZ_LayerPrecious::checkHaveSameTypeByLv(int level) const {
    int counts[kGemTypes + 1] = {};
    for (ItemData* gem : *ItemManager::getInstance()->preciousArray) {
        const int type = gemType(gem), lv = gemLevel(gem);
        // The type range test must come before the counting line, which uses the type as an index;
        // entry 0 of the array stays unused.
        if (inlaid(gem) || lv > kMaxComposeLevel || lv != level || type < 1 || type > kGemTypes) continue;
        // Stops at the fifth match, without reading the rest of the bag.
        if (++counts[type] >= kGroup) return true;
    }
    return false;
}

// Levels composeMaxLv - 1 down to 1; a limit of 1 or less offers nothing.
bool QZ_LayerPrecious::checkCanOneKey() const {
    const int limit = QZ_PreciousData::getInstance()->getComposeMaxLv();
    for (int level = limit - 1; level >= 1; --level)
        if (checkHaveSameTypeByLv(level)) return true;
    return false;
}

// Type by type, then the next level (back to 1 at the limit), from where the last press stopped;
// the walk ends after each type and level of its cycle has been tried once.
bool QZ_LayerPrecious::checkOneKeyByTypeAndLv() {
    const int limit = QZ_PreciousData::getInstance()->getComposeMaxLv();
    // Holds the pairs already visited. Meeting one again means the walk has come full circle, and
    // the failed insert ends the loop.
    std::set<std::pair<int, int>> tried;
    int type = m_searchType, level = m_searchLv;
    ItemArray* bag = ItemManager::getInstance()->preciousArray;
    while (tried.insert({type, level}).second) {
        m_candidates.clear();
        // Reads from the bag's end toward its start. The comparison uses the value before the
        // decrement, so the unsigned index stops after entry 0 without wrapping.
        for (unsigned i = bag->count(); i-- > 0 && m_candidates.size() < static_cast<size_t>(kGroup);) {
            const ItemData* gem = bag->itemAt(i);
            const int lv = gemLevel(gem);
            if (gemType(gem) == type && lv == level && lv <= kMaxComposeLevel && !inlaid(gem))
                m_candidates.push_back(gem->getItemUID());
        }
        // The loop above stops at five, so equality is enough to tell a full set.
        const bool found = m_candidates.size() == static_cast<size_t>(kGroup);
        if (found) {
            engine::log("找到了同样颜色宝石");
            engine::log("当前的搜索等级是%d", level);
            addPreciousNew(m_candidates.front());
        }
        // The position moves on even after a hit, so the next press tries another type first. With
        // a limit of 4 the levels run 1, 2, 3 and back to 1.
        if (type == kGemTypes) {
            type = 1;
            level = level + 1 >= limit ? 1 : level + 1;
        } else {
            ++type;
        }
        // Must follow addPreciousNew, which puts the search back to type 1, level 1; stored
        // earlier, the position would be lost and a repeated press would find the same gems.
        m_searchType = type;
        m_searchLv = level;
        if (found) {
            // The slots change only on a hit; a failed search leaves the previous five in place.
            for (int s = 0; s < kGroup; ++s) m_slots[s] = m_candidates[static_cast<size_t>(s)];
            return true;
        }
    }
    m_candidates.clear();
    return false;
}

void QZ_LayerPrecious::fillSlotsFromCandidates() {
    ItemManager* items = ItemManager::getInstance();
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    for (int slot = 1; slot <= kGroup; ++slot) {
        empty(NodeComposeIcon, slot);
        const ItemData* gem = items->findItemData(m_slots[slot - 1]);
        // A gem no longer in the bag leaves its slot's holder empty.
        if (!gem) continue;
        if (engine::Node* holder = member(NodeComposeIcon, slot))
            if (QZ_NodeItem* icon = QZ_NodeItem::create(m_slots[slot - 1])) holder->addChild(icon);
        setText(LabelComposeAttr, slot, gems->getPreciousIntroById(static_cast<uint16_t>(gem->getItemID())));
        show(LabelComposeAttr, slot, true);
    }
    show(LabelOneKeyChoice, 1, false);
    show(LabelChoiceAgain, 1, true);
    // Comes last because it prices the slots as they now stand.
    checkCost();
}

void QZ_LayerPrecious::onClickOneKey(engine::Ref*) {
    if (busyIgnores("onClickOneKey")) return;
    bool found = false;
    // A quick count over the levels decides first, so the icons are cleared and the search starts
    // only when some level has five free gems of one type.
    if (checkCanOneKey()) {
        empty(NodeComposeIcon, kComposeIcons);
        show(LabelComposeAttr, kComposeIcons, false);
        found = checkOneKeyByTypeAndLv();
    }
    if (!found) {
        // Reached when the count or the search finds nothing; the box is given goShop as its
        // handler.
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000198").c_str(),
                                                    QZ_TextMgr::getText("60000055").c_str(),
                                                    QZ_TextMgr::getText("60000056").c_str(), this,
                                                    menu_selector(QZ_LayerPrecious::goShop), nullptr);
        return;
    }
    fillSlotsFromCandidates();
}

void QZ_LayerPrecious::goShop(engine::Ref*) {
    // Does nothing when the main scene is not the running one.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(5, 60, false);
}

// The five slots' level, or 0 when a slot is empty, its gem is gone or the levels differ.
void QZ_LayerPrecious::checkCost() {
    ItemManager* items = ItemManager::getInstance();
    // -1 means no gem read yet, so the first gem sets the level to compare with. Slots of level 2,
    // 2 and 3 fail at the third, giving level 0, no row and hidden labels.
    int level = -1;
    for (uint64_t uid : m_slots) {
        const ItemData* gem = uid ? items->findItemData(uid) : nullptr;
        const int lv = gem ? gemLevel(gem) : 0;
        if (!gem || (level >= 0 && lv != level)) {
            level = 0;
            break;
        }
        level = lv;
    }
    const ComposeCostTemplete* row = level > 0 ? QZ_PreciousData::getInstance()->getComposeCostTempleteByLv(level) : nullptr;
    if (!row) {
        for (Member m : {LabelComposeCostProp, LabelComposeCostMoney, LabelComposeCostIntro}) show(m, 1, false);
        return;
    }
    setText(LabelComposeCostProp, 1, QZ_Format::fillKey("60000169", nameOf(row->getPropId()), row->getPropNum()));
    // A price of 0 hides its own label; the heading goes only when both are 0.
    show(LabelComposeCostProp, 1, row->getPropNum() != 0);
    setText(LabelComposeCostMoney, 1, QZ_Format::fillKey("60000169", nameOf(row->getMoneyId()), row->getMoneyNum()));
    show(LabelComposeCostMoney, 1, row->getMoneyNum() != 0);
    show(LabelComposeCostIntro, 1, row->getPropNum() != 0 || row->getMoneyNum() != 0);
}

// A slot whose gem left the bag (consumed by an earlier compose) counts as empty.
void QZ_LayerPrecious::onClickCompose(engine::Ref*) {
    if (busyIgnores("onClickCompose")) return;
    ItemManager* items = ItemManager::getInstance();
    // The same walk as in checkCost, but a mismatch is answered with a toast. The slots are
    // checked again here because the bag may have changed since they were filled.
    int level = -1;
    bool valid = true;
    for (uint64_t uid : m_slots) {
        const ItemData* gem = uid ? items->findItemData(uid) : nullptr;
        if (!gem || (level >= 0 && gemLevel(gem) != level)) {
            valid = false;
            break;
        }
        level = gemLevel(gem);
    }
    if (!valid) {
        toastKey("60000116");
        return;
    }
    const ComposeCostTemplete* row = composeRow(level);
    if (!row) return;
    // The slots pay with the row's prop, counted over every holding; the material panel pays with
    // the row's cost item, counted in the bag. The money price is the same.
    if (!checkTwoPrices(row->getPropId(), row->getPropNum(), false, row->getMoneyId(), row->getMoneyNum())) return;
    // The slots keep their uids after sending, and the next press looks them up anew.
    QZ_PreciousData::getInstance()->cs_gemstone_compose(std::vector<uint64_t>(std::begin(m_slots), std::end(m_slots)));
}

// --- compose replies

void QZ_LayerPrecious::afterComposeReply() {
    // Both compose replies call this before reading their result, so the panel is refreshed after
    // a refusal or a cut reply too.
    m_searchType = m_searchLv = 1;
    show(LabelOneKeyChoice, 1, false);
    show(LabelChoiceAgain, 1, true);
    rebuildMaterialList();
    // With 8 gems left the material stays selected and its first gem becomes the new uid, since
    // the old one may have been consumed. With 3 left the choice is cleared.
    if (m_materials->count() < static_cast<unsigned>(kGroup)) clearMaterial();
    else m_materialUid = static_cast<ItemData*>(m_materials->objectAtIndex(0))->getItemUID();
    resetNewComposeInfo();
}

// 16213: uint16 value: 1, 2 refusals; 3 then uint64 a number for "60000115"; else the composed
// gem's template id.
void QZ_LayerPrecious::composeReply(ReplyReader& r) {
    afterComposeReply();
    uint16_t value = 0;
    if (!r.u16(value)) return;
    // Codes and template ids share this one field, so a gem with id 1, 2 or 3 could not be
    // reported. Only code 3 has a further number behind it.
    if (value == 1) {
        toastKey("90000066");
    } else if (value == 2) {
        toastKey("60000175");
    } else if (value == 3) {
        uint64_t number = 0;
        if (r.u64(number)) toast(QZ_Format::fillKey("60000115", number));
    } else {
        toast(QZ_Format::fillKey("60000235", nameOf(value), QZ_PreciousData::getInstance()->getOneKeyNum()));
        // Shows nothing when another timeline is running; the toast has been raised by then.
        play(Timeline::Compose, 0);
    }
}

// 16219: uint8 result: 1 then uint16 count, uint16 template id, uint64 amount; 2, 3 refusals.
void QZ_LayerPrecious::composeAllReply(ReplyReader& r) {
    afterComposeReply();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 2) {
        toastKey("90000061");
        return;
    }
    if (result == 3) {
        toastKey("90000062");
        return;
    }
    if (result != 1) return;
    // Raised before the details are read, so a success whose body is cut short is still reported.
    toastKey("90000060");
    uint16_t count = 0, tid = 0;
    uint64_t amount = 0;
    // The reads follow the order on the wire, and the first failure ends the method before the
    // timeline.
    if (!r.u16(count) || !r.u16(tid) || !r.u64(amount)) return;
    // No gem was made: only the amount is told and the compose effect is left out.
    if (count == 0) {
        toast(QZ_Format::fillKey("90000064", amount));
        return;
    }
    // With gems made, an amount of 0 picks the text without that number: count 2 and amount 1 use
    // "90000063", count 2 and amount 0 use "90000065".
    toast(amount != 0 ? QZ_Format::fillKey("90000063", count, nameOf(tid), amount)
                      : QZ_Format::fillKey("90000065", count, nameOf(tid)));
    play(Timeline::Compose, 0);
}
