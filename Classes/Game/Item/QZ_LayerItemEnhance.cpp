/*
 * Lets a piece of equipment rank up by eating a second copy of the same template. The screen keeps
 * uids, not item pointers, and looks the items up again at each step, since the bag can change in
 * between. A refresh first settles the material, then derives target rank, level and coin cost
 * from it. A commit tests those results, may ask for confirmation and sends the request. A
 * successful reply asks for a redraw and plays an animation, whose end brings up the forge or the
 * top-rank tip once the piece has reached rank 9.
 */
#include "Game/Item/QZ_LayerItemEnhance.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerListItemEnhance.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// Types 0 to 3 are equipment; onResetWnd stops at a piece of another type.
bool isEquipment(const ItemTemplete* t) { return t->getItemType() < 4; }

// The piece can rank no further: equipment past +8, treasures past rank 9.
bool atTopRank(const ItemTemplete* t, const ItemData* piece) {
    // Type 2 at rank 9 is at the top, while type 5 at rank 9 still has a step to go. Types from 18
    // up do not count as topped at any rank.
    uint8_t type = t->getItemType();
    return (type < 4 && piece->getItemRank() > 8) || (type >= 4 && type <= 17 && piece->getItemRank() > 9);
}

// The row's quality is matched against the rank. Null when the table has no such row, which
// rankUpCost has to allow for.
const QZ_ItemQualityCostTemplete* costRow(uint8_t star, int rank) {
    for (const QZ_ItemQualityCostTemplete* row : ItemManager::getInstance()->getQualityCostArray())
        if (row->getQuality() == rank && row->getStar() == star) return row;
    return nullptr;
}

// Members the layout lacks stay null, so visibility changes go through this check.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerItemEnhance* QZ_LayerItemEnhance::create(unsigned long long uid) {
    QZ_LayerItemEnhance* screen = new QZ_LayerItemEnhance();
    return engine::autoreleasedIfInit(screen, screen->init(uid));
}

QZ_LayerItemEnhance::~QZ_LayerItemEnhance() {
    // init made this screen a reply target, so the registration has to go before the object does.
    // The alive test comes first so that nothing is asked of the manager once the client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_animationManager);
    engine::safeRelease(m_pItemName);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pCard);
    engine::safeRelease(m_pExpBar);
    engine::safeRelease(m_pTextLevel);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextDetail);
    engine::safeRelease(m_pCostIcon);
    engine::safeRelease(m_pTextCostName);
    engine::safeRelease(m_pTextCostCoin);
    engine::safeRelease(m_pButtonCommit);
    engine::safeRelease(m_pButtonChangeCost);
    engine::safeRelease(m_pNodeCover);
    engine::safeRelease(m_pNodeEnhance);
    engine::safeRelease(m_pNodeForge);
    engine::safeRelease(m_pNodeRankMaxTip);
    engine::safeRelease(m_pEffect);
    engine::safeRelease(m_pEffect2);
}

bool QZ_LayerItemEnhance::init(uint64_t itemUID) {
    if (!QZ_LayerWindow::init()) return false;
    m_itemUID = itemUID;
    SocketManager::getInstance()->registerResponseObject(
        ItemMsg::kUpRankReply, callfuncND_selector(QZ_LayerItemEnhance::onServerMsgRecv), this);
    // Fills the members through onAssignCCBMemberVariable, so hiding the nodes and the first
    // refresh must come after it; earlier they would find null members and draw nothing.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    for (engine::Node* n : {m_pNodeForge, m_pNodeRankMaxTip, m_pEffect, m_pEffect2}) show(n, false);
    show(m_pNodeEnhance, true);
    // Called directly instead of through dirty(), so the cost, target rank and labels are set by
    // the time create returns.
    onResetWnd();
    return true;
}

void QZ_LayerItemEnhance::onExit() {
    // The screen can be left in the middle of the sequence; without this its end would still call
    // back into a screen that is no longer shown.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

void QZ_LayerItemEnhance::resetItemUID(uint64_t uid) {
    // The same uid is ignored, which keeps the material already chosen.
    if (uid == m_itemUID) return;
    m_itemUID = uid;
    // The old material was a copy of the old piece's template. 0 makes chooseMaterial search the
    // bag again.
    m_costItemUID = 0;
    dirty();
}

void QZ_LayerItemEnhance::resetCostItemUID(uint64_t uid) {
    // A piece cannot be its own material. Other uids are stored as given; at the next refresh
    // chooseMaterial drops one that is gone or has another template.
    if (uid == m_itemUID) return;
    m_costItemUID = uid;
    dirty();
}

// The state for a uid of 0, when there is no piece to describe.
void QZ_LayerItemEnhance::clearScreen() {
    for (engine::LabelTTF* l :
         {m_pItemName, m_pTextLevel, m_pTextDetail[0], m_pTextDetail[1], m_pTextCostName, m_pTextCostCoin})
        if (l) l->setString("");
    for (engine::Sprite* s : m_pStar) show(s, false);
    show(m_pExpBar, false);
    if (m_pCostIcon) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(false);
    }
    show(m_pNodeCover, false);
    for (engine::ControlButton* b : {m_pButtonCommit, m_pButtonChangeCost})
        if (b) b->setEnabled(false);
}

// Redraws from the two uids. chooseMaterial has to run before the target rank, the shown level and
// the cost, which depend on its result, and showDetails after the first two, which it reads. The
// top-rank step comes last because it overrides the visibility of the cover and the cost icon set
// above it.
void QZ_LayerItemEnhance::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    if (m_itemUID == 0) {
        clearScreen();
        return;
    }
    ItemData* piece = items->findItemData(m_itemUID);
    if (!piece) {
        engine::log("itemUID:%llu not exist.", static_cast<unsigned long long>(m_itemUID));
        // The piece has left the bag. With the uid at 0, the refresh requested here takes the
        // clearing branch instead of failing the lookup again.
        m_itemUID = 0;
        dirty();
        return;
    }
    const ItemTemplete* t = items->findItemTemplete(piece->getItemID());
    if (!t || !isEquipment(t)) {
        engine::log("not a equip itemid:%d", piece->getItemID());
        return;
    }
    if (m_pButtonChangeCost) m_pButtonChangeCost->setEnabled(true);
    ItemLook::showQualityText(m_pItemName, items->realName(m_itemUID), t->getItemStar() + piece->getItemRank() / 10);
    showStars(piece, t);
    if (m_pCard) {
        // The old card goes first, or each refresh would stack another on it.
        m_pCard->removeAllChildren();
        if (QZ_ItemCard* card = QZ_ItemCard::create(m_itemUID)) m_pCard->addChild(card);
    }
    if (m_pExpBar) {
        m_pExpBar->setVisible(true);
        engine::Rect rect = m_pExpBar->getTextureRect();
        // The bar shows the units digit of the rank: with a unit of 22, rank 4 gives a width of 88
        // and rank 0 an empty bar.
        rect.size.width = static_cast<float>(m_barUnit * (piece->getItemRank() % 10));
        m_pExpBar->setTextureRect(rect);
    }
    ItemData* material = chooseMaterial(piece);
    if (m_pCostIcon) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(true);
        // Without a material the icon is made from the template id, to show which item is wanted,
        // and the cover is shown with it.
        QZ_NodeItem* icon =
            material ? QZ_NodeItem::create(material->getItemUID()) : QZ_NodeItem::create(piece->getItemID());
        if (icon) m_pCostIcon->addChild(icon);
    }
    show(m_pNodeCover, !material);
    // The piece's rank plus one plus the material's rank, cut to 9 further down: rank 3 with a
    // rank 2 copy gives 6, rank 7 with a rank 4 copy gives 12 and so 9.
    int target = piece->getItemRank() + 1;
    m_shownLevel = piece->getItemLevel();
    if (material) {
        if (m_pTextCostName) {
            m_pTextCostName->setString(items->realName(material->getItemUID()));
            // Set back to white because an earlier refresh without a material may have left the
            // label red.
            m_pTextCostName->setColor(engine::Color3B::WHITE);
        }
        target += material->getItemRank();
        // The higher level wins, then the role's level is the ceiling: piece 20, copy 35 and role
        // 30 give 30.
        m_shownLevel = std::min<int>(std::max(piece->getItemLevel(), material->getItemLevel()),
                                     QZ_RoleData::getInstance()->getLevel());
    } else if (m_pTextCostName) {
        m_pTextCostName->setString(t->getItemName());
        m_pTextCostName->setColor(engine::Color3B::RED);
    }
    m_targetRank = static_cast<uint8_t>(std::min(target, kTopRank));
    if (m_pTextLevel) m_pTextLevel->setString(QZ_Format::fillKey("10000300", piece->getItemLevel(), m_shownLevel));
    showDetails(piece, t);
    // −1 stands for no material; 0 would mean a real copy at rank 0 and subtract its row.
    m_cost = rankUpCost(t->getItemStar(), piece->getItemRank(), material ? material->getItemRank() : -1, m_targetRank);
    int coin = QZ_RoleData::getInstance()->getCoin();
    // A negative coin count is tested first, since the cast would turn it into a huge sum that
    // covers the cost. onCommitClicked reads this flag as the last refresh left it.
    m_coinShort = coin < 0 || static_cast<uint64_t>(coin) < m_cost;
    if (m_pTextCostCoin) {
        m_pTextCostCoin->setString(QZ_Format::fillKey("10000303", m_cost));
        m_pTextCostCoin->setColor(m_coinShort ? engine::Color3B::RED : engine::Color3B::WHITE);
    }
    if (atTopRank(t, piece)) showTopRank(piece, t);
}

// The chosen copy while it is still a copy in the bag; else the copy nearest the end of the bag
// that is unworn and below rank 9.
ItemData* QZ_LayerItemEnhance::chooseMaterial(const ItemData* piece) {
    ItemManager* items = ItemManager::getInstance();
    ItemData* kept = m_costItemUID ? items->findItemData(m_costItemUID) : nullptr;
    // A picked copy is kept even when it is worn or at rank 9, which the search below passes over;
    // the commit asks about a worn one.
    if (kept && kept->getItemID() == piece->getItemID() && kept->getItemUID() != piece->getItemUID()) return kept;
    // Cleared before the search, so finding nothing leaves 0, which the commit treats as no
    // material.
    m_costItemUID = 0;
    ItemArray* bag = items->itemDataArray;
    // The index is tested before it is lowered, which suits an unsigned type: 3 items give 2, 1,
    // 0, and an empty bag gives no pass.
    for (unsigned i = bag->count(); i-- > 0;) {
        ItemData* item = bag->itemAt(i);
        if (item->getItemID() == piece->getItemID() && item->getItemUID() != piece->getItemUID() &&
            item->getItemRank() != 9 && item->getItemGerID() == 0) {
            m_costItemUID = item->getItemUID();
            return item;
        }
    }
    return nullptr;
}

// Stars of the template in yellow, the tiers the rank adds in red.
void QZ_LayerItemEnhance::showStars(const ItemData* piece, const ItemTemplete* t) {
    // Ten ranks make one more star: a 4-star template at rank 10 shows five, four yellow and the
    // fifth red.
    int count = t->getItemStar() + piece->getItemRank() / 10;
    for (int k = 1; k <= kStars; ++k) {
        engine::Sprite* star = m_pStar[k - 1];
        if (!star) continue;
        star->setVisible(k <= count);
        star->setColor(k <= t->getItemStar() ? engine::Color3B::YELLOW : engine::Color3B::RED);
    }
}

// The first two attributes, now and at the shown level and the target rank.
void QZ_LayerItemEnhance::showDetails(const ItemData* piece, const ItemTemplete* t) {
    ItemManager* items = ItemManager::getInstance();
    auto entry = t->getAtrributeMap().begin();
    for (engine::LabelTTF* line : m_pTextDetail) {
        if (entry == t->getAtrributeMap().end()) {
            // Too few attributes for this line. The iterator stays put, as it must not move past
            // the end.
            show(line, false);
            continue;
        }
        uint16_t type = static_cast<uint16_t>(entry->first);
        float before = t->getAtrribute(entry->first, piece);
        float after = t->getAtrribute(entry->first, static_cast<uint8_t>(m_shownLevel), m_targetRank);
        engine::log("before %f", before);
        engine::log("after %f", after);
        if (line) {
            line->setString(QZ_Format::fill("%s->%s", items->attrConvertToDes(type, before),
                                            items->attrConvertToDesValue(type, after)));
            line->setVisible(true);
        }
        // Moves on even when the label is missing, so the second line still gets the second
        // attribute.
        ++entry;
    }
}

// A next item id of 0 means there is nothing to forge into, so the tip replaces the rank-up
// controls; otherwise the forge node does. Both the refresh and the end of the animation come
// here.
void QZ_LayerItemEnhance::showTopRank(const ItemData*, const ItemTemplete* t) {
    if (t->getNewItemID() == 0) {
        show(m_pNodeRankMaxTip, true);
        show(m_pNodeCover, true);
        show(m_pNodeForge, false);
        show(m_pNodeEnhance, false);
        show(m_pCostIcon, false);
    } else {
        show(m_pNodeForge, true);
        show(m_pNodeEnhance, false);
    }
}

// The target's row less what the rows of the piece and the material stand for: 1000 at the target,
// 100 at the piece's rank and 200 at the material's give 700.
uint64_t QZ_LayerItemEnhance::rankUpCost(uint8_t star, int rank, int materialRank, int target) {
    const QZ_ItemQualityCostTemplete* to = costRow(star, target);
    const QZ_ItemQualityCostTemplete* from = costRow(star, rank);
    const QZ_ItemQualityCostTemplete* food = materialRank >= 0 ? costRow(star, materialRank) : nullptr;
    // Wide enough for any two table values, so the difference is never cut before its sign is seen.
    __int128 cost;
    // With a row missing the difference has no meaning, so the target's whole coin is returned, or
    // 0 when that row is missing too.
    if (to && from && (materialRank < 0 || food))
        cost = static_cast<__int128>(to->getCoin()) - from->getCoin() - (food ? food->getCoin() : 0);
    else cost = to ? to->getCoin() : 0;
    // A negative difference must become 0 before the cast, which would make it a huge cost.
    return cost < 0 ? 0 : static_cast<uint64_t>(cost);
}

// ---------------------------------------------------------------- commit

void QZ_LayerItemEnhance::onCommitClicked(engine::Ref*, unsigned int) {
    // Both items are looked up afresh. The checks run from what rules a rank-up out to what merely
    // needs a question, and the first that applies ends the click.
    ItemManager* items = ItemManager::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    ItemData* piece = items->findItemData(m_itemUID);
    const ItemTemplete* t = piece ? items->findItemTemplete(piece->getItemID()) : nullptr;
    if (!t) return;
    if (atTopRank(t, piece)) {
        message->showMessage(text("10000447"));
        engine::log("QZ_LayerItemForge sc_item_up_rank");
        return;
    }
    ItemData* material = m_costItemUID ? items->findItemData(m_costItemUID) : nullptr;
    if (!material) {
        message->showMessage(text("10000448"));
        return;
    }
    if (m_coinShort) {
        WarningManager::getInstance()->GoNoticeWarning(this, 1, 0);
        return;
    }
    // Gems set in the copy stop the commit here; the box's first button calls goPrecious and no
    // request is sent.
    if (QZ_PreciousData::getInstance()->checkEquHasInlayPrecious(material->getItemUID())) {
        message->showMessage("", text("60000129"), text("60000010"), text("60000011"), this,
                             menu_selector(QZ_LayerItemEnhance::goPrecious), nullptr);
        return;
    }
    // One question at most: a worn copy at level 20 and rank 3 gets the worn one alone. An unworn
    // copy at level 1 and rank 0 is used without asking.
    if (material->getItemGerID() != 0) {
        char name[64] = {};
        QZ_GerManager::getInstance()->getGerRealName(name, material->getItemGerID());
        askCommit(QZ_Format::fillKey("10000453", name));
    } else if (material->getItemLevel() > 1) {
        askCommit(text("10000451"));
    } else if (material->getItemRank() != 0) {
        askCommit(text("10000452"));
    } else {
        onCommit(nullptr);
    }
}

// Sends nothing itself; the request goes out when the box calls onCommit.
void QZ_LayerItemEnhance::askCommit(const std::string& body) {
    QZ_Message::sharedQZ_Message()->showMessage(text("10000450"), body.c_str(), text("10000204"), text("10000003"),
                                                this, menu_selector(QZ_LayerItemEnhance::onCommit),
                                                menu_selector(QZ_LayerItemEnhance::onCancel));
}

void QZ_LayerItemEnhance::onCommit(engine::Ref*) {
    ItemManager* items = ItemManager::getInstance();
    // The confirm box may have stood open while the bag changed. With either item gone, no request
    // is sent.
    ItemData* piece = items->findItemData(m_itemUID);
    ItemData* material = m_costItemUID ? items->findItemData(m_costItemUID) : nullptr;
    if (!piece || !material) return;
    // A successful reply takes this wait message down again with removeALLMessage.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    items->cs_item_up_rank(m_itemUID, material->getItemUID(), piece->getItemGerID(), material->getItemGerID());
}

void QZ_LayerItemEnhance::onCancel(engine::Ref*) { engine::log("canceled."); }

void QZ_LayerItemEnhance::goPrecious(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(11, 0, false);
}

// 10626: u8 result. 1: the store has fed the piece and removed the material; the screen redraws
// and plays "rankup". Other results: the store's box only.
void QZ_LayerItemEnhance::onServerMsgRecv(engine::Node*, void* data) {
    // Filled in by open but not compared, as init registers this handler for one message number.
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    uint8_t result = 0;
    // A reply too short to hold the result is treated like a refusal. The forge's results 12 and
    // 13 end here too, so they play nothing on this screen.
    if (!r.u8(result) || result != 1) return;
    dirty();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    show(m_pEffect, true);
    show(m_pEffect2, true);
    // Without the sequence nothing would report its end, so the end handler is called at once;
    // m_pEffect2 would otherwise stay visible.
    if (m_animationManager && m_animationManager->findSequence(kSequence)) {
        m_animationManager->setAnimationCompletedCallback(this,
                                                          callfunc_selector(QZ_LayerItemEnhance::onRankUpAnimationEnd));
        m_animationManager->runAnimationsForSequenceNamed(kSequence);
    } else {
        onRankUpAnimationEnd();
    }
}

void QZ_LayerItemEnhance::onRankUpAnimationEnd() {
    show(m_pEffect2, false);
    // Looked up again because the piece may have gone while the animation ran.
    ItemManager* items = ItemManager::getInstance();
    ItemData* piece = items->findItemData(m_itemUID);
    const ItemTemplete* t = piece ? items->findItemTemplete(piece->getItemID()) : nullptr;
    if (t && isEquipment(t) && piece->getItemRank() > 8) showTopRank(piece, t);
}

// ---------------------------------------------------------------- other buttons

void QZ_LayerItemEnhance::onChangeCostClicked(engine::Ref*, unsigned int) {
    // The cleared screen has no piece to list copies of.
    if (m_itemUID == 0) return;
    // Pushed on top, not swapped in, so this screen is still there to take the choice through
    // resetCostItemUID.
    if (QZ_LayerListItemEnhance* list = QZ_LayerListItemEnhance::create(m_itemUID)) pushLayer(list, true);
}

void QZ_LayerItemEnhance::onForgeClick(engine::Ref*) {
    // Takes this screen's place; after forging an ordinary piece, the forge opens a new rank-up
    // screen.
    if (QZ_LayerItemForge* forge = QZ_LayerItemForge::create(m_itemUID)) replaceLayer(forge, false);
}

void QZ_LayerItemEnhance::onCloseClicked(engine::Ref*) { popLayer(true); }

engine::LabelTTF* QZ_LayerItemEnhance::getDetailLabel(int i) const {
    // Numbers count from 1: 2 gives element 1, while 0 or 3 gives null.
    return i >= 1 && i <= 2 ? m_pTextDetail[i - 1] : nullptr;
}
engine::Sprite* QZ_LayerItemEnhance::getStar(int i) const { return i >= 1 && i <= kStars ? m_pStar[i - 1] : nullptr; }

// ---------------------------------------------------------------- binding

bool QZ_LayerItemEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pCard", engine::Node*, m_pCard);
    // Bound by hand because the unit must be measured here, while the bar still has its full
    // width; onResetWnd crops it later.
    if (target == this && memberName == "m_pExpBar") {
        if (!QZ_LayoutBinding::bindMember(m_pExpBar, node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        // Nine steps in whole units: a width of 200 gives 22, so rank 9 fills 198.
        if (m_pExpBar) m_barUnit = static_cast<int>(m_pExpBar->getContentSize().width / 9);
        return true;
    }
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER_ARRAY("m_pTextDetail%d", engine::LabelTTF*, m_pTextDetail, 1);
    QZ_BIND_MEMBER("m_pCostIcon", engine::Node*, m_pCostIcon);
    QZ_BIND_MEMBER("m_pTextCostName", engine::LabelTTF*, m_pTextCostName);
    QZ_BIND_MEMBER("m_pTextCostCoin", engine::LabelTTF*, m_pTextCostCoin);
    QZ_BIND_MEMBER("m_pButtonCommit", engine::ControlButton*, m_pButtonCommit);
    QZ_BIND_MEMBER("m_pButtonChangeCost", engine::ControlButton*, m_pButtonChangeCost);
    // The layout's name for this node lacks the prefix the others have; the string has to match
    // the layout, not the member.
    QZ_BIND_MEMBER("nodeCover", engine::Node*, m_pNodeCover);
    QZ_BIND_MEMBER("m_pNodeEnhance", engine::Node*, m_pNodeEnhance);
    QZ_BIND_MEMBER("m_pNodeForge", engine::Node*, m_pNodeForge);
    QZ_BIND_MEMBER("m_pNodeRankMaxTip", engine::Node*, m_pNodeRankMaxTip);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    QZ_BIND_MEMBER("m_pEffect2", engine::Node*, m_pEffect2);
    return false;
}

// These two buttons are menu items, whose handlers take the sender alone. Commit and change are
// controls, whose handlers also take an event, so the next method resolves them.
engine::SEL_MenuHandler QZ_LayerItemEnhance::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onForgeClick", QZ_LayerItemEnhance::onForgeClick);
    QZ_BIND_MENU("onCloseClicked", QZ_LayerItemEnhance::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerItemEnhance::onCommitClicked);
    QZ_BIND_CONTROL("onChangeCostClicked", QZ_LayerItemEnhance::onChangeCostClicked);
    return nullptr;
}
