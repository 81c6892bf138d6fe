/*
 * Shows what a general needs to get past rank 9, 19 or 29 and sends the request once nothing is
 * lacking. onResetWnd looks the general up, picks the cost id from its rank and lets showCosts
 * fill the slots; breakThrough later reads the covers set there as its check of the stock. A reply
 * with result 1 marks the screen dirty and starts the rank-up animation, which hands control back
 * through whenover. The layout has to be read before the first redraw, because the slot nodes come
 * from the binding methods at the end.
 */
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"

#include <algorithm>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_LayerNewFuncTipDivine.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/General/GerData.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// A node the layout did not bind stays null and is skipped.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// showCosts puts the icon into its slot under this tag and showDetail finds it again by the same
// tag.
constexpr int kItemTag = 1;
constexpr int kPopupZOrder = 4;
}  // namespace

QZ_LayerGerEnhanceSpecial* QZ_LayerGerEnhanceSpecial::create(unsigned long long gerID) {
    QZ_LayerGerEnhanceSpecial* screen = new QZ_LayerGerEnhanceSpecial();
    return engine::autoreleasedIfInit(screen, screen->init(gerID));
}

// Gives back the three arrays bound in onAssignCCBMemberVariable; the head's own nodes belong to
// the base class.
QZ_LayerGerEnhanceSpecial::~QZ_LayerGerEnhanceSpecial() {
    QZ_RELEASE_MEMBER_ARRAY(m_pCostIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pTextCostName);
    QZ_RELEASE_MEMBER_ARRAY(m_pCover);
}

// The id is stored and the layout read before onResetWnd, which needs both: the id to find the
// general, the bound nodes to draw into.
bool QZ_LayerGerEnhanceSpecial::init(unsigned long long gerID) {
    if (!QZ_LayerWindow::init()) return false;
    m_gerID = gerID;
    listenForRankUp(callfuncND_selector(QZ_LayerGerEnhanceSpecial::sc_ger_up_rank));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animationManager);
    endRankUp();
    onResetWnd();
    return true;
}

// The same id again costs no redraw; a new one is only stored here, and the drawing is left to the
// redraw that dirty() asks for.
void QZ_LayerGerEnhanceSpecial::resetGerID(unsigned long long uid) {
    if (uid == m_gerID) return;
    m_gerID = uid;
    dirty();
}

// The id is compared but not stored; the target's own id is ignored.
void QZ_LayerGerEnhanceSpecial::resetCostGerID(unsigned long long uid) {
    if (uid != m_gerID) dirty();
}

int64_t QZ_LayerGerEnhanceSpecial::heldOf(uint16_t itemID) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    switch (itemID) {
        case kCoinItem: return role->getCoin();
        // The cast comes before the addition so that the sum is made in 64 bits. With 50 gold and
        // 30 bonus gold the result is 80.
        case kGoldItem: return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
        case kReputationItem: return role->getReputation();
        default: return ItemManager::getInstance()->getItemEntityCount(itemID);
    }
}

// Empties the slots by hand, since without a general there is no cost row for showCosts to draw.
// The route falls back to the plain rank one.
void QZ_LayerGerEnhanceSpecial::clearScreen() {
    clearHead();
    for (int k = 0; k < kSlots; ++k) {
        if (m_pCostIcon[k]) {
            m_pCostIcon[k]->removeAllChildren();
            m_pCostIcon[k]->setVisible(false);
        }
        if (m_pTextCostName[k]) m_pTextCostName[k]->setString("");
        show(m_pCover[k], false);
    }
    showRoute(kRouteRank);
}

void QZ_LayerGerEnhanceSpecial::onResetWnd() {
    if (m_gerID == 0) {
        clearScreen();
        return;
    }
    GerTemplete* t = nullptr;
    // lookUp returns the general and hands its template back through t. Without a general the
    // method ends here and the slots keep what they showed.
    GerData* target = GerRankHead::lookUp(m_gerID, this, t);
    if (!target) return;
    const int star = t->getGerStar();
    const uint16_t rank = target->getGerQuallity();
    const uint16_t level = target->getGerLevel();
    drawHead(target, star);
    if (m_pTextLevel) m_pTextLevel->setString(QZ_Format::fillKey("10000307", static_cast<int>(level)));
    // Here the god route shows at rank 9 whatever the table holds.
    showRoute(QZ_LayerGerEnhance::routeFor(star, rank, true));
    const int32_t attack = static_cast<int32_t>(t->getGerAttack());
    // Attack and life are each worked out twice with the same level, once for the present rank and
    // once for the next, so at rank 9 the texts compare ranks 9 and 10.
    const uint16_t next = static_cast<uint16_t>(rank + 1);
    if (m_pTextAttack)
        m_pTextAttack->setString(QZ_Format::fillKey("10000301", QZ_GerManager::calGerAttack(attack, level, rank),
                                                    QZ_GerManager::calGerAttack(attack, level, next)));
    if (m_pTextLife)
        m_pTextLife->setString(
            QZ_Format::fillKey("10000302", static_cast<long long>(QZ_GerManager::calGerHP(t->getGerHpMax(), level, rank)),
                               static_cast<long long>(QZ_GerManager::calGerHP(t->getGerHpMax(), level, next))));
    // Only the three breakthrough ranks have a cost id: rank 19 takes getRankSaintID(), while rank
    // 18 or 20 gives 0.
    uint16_t costID = rank == 9 ? t->getRankGodID() : rank == 19 ? t->getRankSaintID() : rank == 29 ? t->getRankKingID() : 0;
    showCosts(costID);
}

// The first four items of the breakthrough row, a cover on each one lacking.
void QZ_LayerGerEnhanceSpecial::showCosts(uint16_t costID) {
    QZ_GerQualityCostSpecialTemplete* entry = QZ_GerManager::getInstance()->getGodCostByID(costID);
    if (!entry) {
        // The number logged is the cost id that found no row.
        engine::log("Ger rank up err! rank:%d", static_cast<int>(costID));
        return;
    }
    engine::Array* list = entry->getItemList();
    // A row of six items fills the four slots and drops the last two; a row of two touches slots 0
    // and 1 only.
    const int count = std::min<int>(static_cast<int>(list->count()), kSlots);
    ItemManager* items = ItemManager::getInstance();
    for (int k = 0; k < count; ++k) {
        auto* need = dynamic_cast<QZ_GerQualityCostSpecialTempleteValue*>(list->objectAtIndex(static_cast<unsigned>(k)));
        if (!need) continue;
        const uint16_t id = need->getItemTypeID();
        if (engine::Node* slot = m_pCostIcon[k]) {
            // The old icon goes first, so that a redraw does not stack icons and kItemTag names a
            // single child of the slot.
            slot->removeAllChildren();
            slot->setVisible(true);
            if (QZ_NodeItem* icon = QZ_NodeItem::create(id)) slot->addChild(icon, 0, kItemTag);
        }
        // Holding exactly the needed number is enough: with 5 needed, 5 held is not lacking and 4
        // is.
        const bool lacking = heldOf(id) < static_cast<int64_t>(need->getNum());
        if (engine::LabelTTF* name = m_pTextCostName[k]) {
            name->setString(QZ_Format::fill("%s*%d", items->getItemNameByTid(id).c_str(), static_cast<int>(need->getNum())));
            // Red for a lacking item takes precedence over its quality colour, which is applied
            // only when the template is found and qualityColor has a colour for its star.
            if (lacking) {
                name->setColor(engine::Color3B(255, 0, 0));
            } else if (ItemTemplete* t = items->findItemTemplete(id)) {
                engine::Color3B color;
                if (ItemLook::qualityColor(t->getItemStar(), color)) name->setColor(color);
            }
        }
        // This is more than decoration: breakThrough refuses the request while one of these covers
        // is visible.
        show(m_pCover[k], lacking);
    }
}

// Trusts the covers of the last redraw and does not count the stock again, so a change in how
// covers are shown also changes when a request may go out. The first visible cover ends the method
// with the given text.
void QZ_LayerGerEnhanceSpecial::breakThrough(const char* lackingKey) {
    for (engine::Node* cover : m_pCover)
        if (cover && cover->isVisible()) {
            QZ_Message::sharedQZ_Message()->showMessage(text(lackingKey));
            return;
        }
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // The request carries the target's id, and 0 because this screen keeps no cost general.
    QZ_GerManager::getInstance()->cs_ger_up_rank(m_gerID, 0);
}

// The three buttons send the same request and differ only in the text for a lacking item; the
// route itself is not sent.
void QZ_LayerGerEnhanceSpecial::onGodClicked(engine::Ref*, unsigned int) { breakThrough("10000085"); }
void QZ_LayerGerEnhanceSpecial::onSaintClicked(engine::Ref*, unsigned int) { breakThrough("10000085"); }
void QZ_LayerGerEnhanceSpecial::onEmperorClicked(engine::Ref*, unsigned int) { breakThrough("60000008"); }

void QZ_LayerGerEnhanceSpecial::onRankClicked(engine::Ref*, unsigned int) {
    // Goes over to the rank-up screen with entry 0 for the same general. If it cannot be created,
    // this screen stays.
    if (QZ_LayerGerEnhance* rank = QZ_LayerGerEnhance::create(0, m_gerID)) replaceLayer(rank, false);
}

void QZ_LayerGerEnhanceSpecial::onCloseClicked(engine::Ref*) { popLayer(true); }

// slot is an index from 0 to 3 and is not checked here. A slot that holds no icon under kItemTag
// does nothing.
void QZ_LayerGerEnhanceSpecial::showDetail(int slot) {
    engine::Node* holder = m_pCostIcon[slot];
    auto* icon = holder ? dynamic_cast<QZ_NodeItem*>(holder->getChildByTag(kItemTag)) : nullptr;
    if (!icon) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The popup becomes a child of the running scene, not of this layer.
    if (QZ_LayerItemDetail* detail = QZ_LayerItemDetail::createByType(icon->getItemType()))
        if (scene) scene->addChild(detail, kPopupZOrder);
}

// These handlers count the slots from 0, while the getters getCostIcon, getCostName and getCover
// count from 1.
void QZ_LayerGerEnhanceSpecial::on0DetailClick(engine::Ref*) { showDetail(0); }
void QZ_LayerGerEnhanceSpecial::on1DetailClick(engine::Ref*) { showDetail(1); }
void QZ_LayerGerEnhanceSpecial::on2DetailClick(engine::Ref*) { showDetail(2); }
void QZ_LayerGerEnhanceSpecial::on3DetailClick(engine::Ref*) { showDetail(3); }

// 10425: u8 result. 1: the manager has taken the new rank; the screen redraws, plays "rankup" and
// may introduce divining. Other results: the manager's message only.
void QZ_LayerGerEnhanceSpecial::sc_ger_up_rank(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    uint8_t result = 0;
    // A reply too short to hold the result is treated like a refusal: no redraw and no animation.
    if (!r.u8(result) || result != 1) return;
    dirty();
    playRankUp(callfunc_selector(QZ_LayerGerEnhanceSpecial::whenover));
    QZ_DiviningData* divining = QZ_DiviningData::getInstance();
    // Everything below is for the first time only; later successes end here.
    if (!divining->getFirstIn()) return;
    const uint16_t limit = QZ_RoleData::getInstance()->getRoleDivineLimit();
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    bool reached = false;
    // The rank must equal the limit, not just reach it: with a limit of 5 a general at rank 6 does
    // not count. The search covers all owned generals, not only the one just raised, and stops at
    // the first match.
    for (unsigned i = 0; owned && i < owned->count() && !reached; ++i)
        if (auto* ger = dynamic_cast<GerData*>(owned->objectAtIndex(i))) reached = ger->getGerQuallity() == limit;
    if (!reached) return;
    // Cleared before the tip opens, so the next success does not bring the tip again.
    divining->setFirstIn(false);
    if (QZ_LayerNewFuncTipDivine* tip = QZ_LayerNewFuncTipDivine::create())
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(tip, kPopupZOrder);
    // Asked even when the tip could not be created or no scene is running.
    divining->cs_augur_info(true);
}

// Runs as the callback given to playRankUp and puts the screen back into the state that init also
// sets through endRankUp.
void QZ_LayerGerEnhanceSpecial::whenover() { endRankUp(); }

// ---------------------------------------------------------------- binding

bool QZ_LayerGerEnhanceSpecial::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    // The base class gets each name first, so the head's nodes are bound there and only the slot
    // arrays are left for this class.
    QZ_BIND_BASE(GerRankScreen);
    QZ_BIND_MEMBER_ARRAY("m_pCostIcon%d", engine::Node*, m_pCostIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTextCostName%d", engine::LabelTTF*, m_pTextCostName, 1);
    QZ_BIND_MEMBER_ARRAY("nodeCover%d", engine::Node*, m_pCover, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerEnhanceSpecial::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    // These names belong to menu items, whose handlers take the sender alone. A button of the
    // control kind also passes an event and has to be listed in the control resolver below.
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGerEnhanceSpecial::onCloseClicked);
    QZ_BIND_MENU("on0DetailClick", QZ_LayerGerEnhanceSpecial::on0DetailClick);
    QZ_BIND_MENU("on1DetailClick", QZ_LayerGerEnhanceSpecial::on1DetailClick);
    QZ_BIND_MENU("on2DetailClick", QZ_LayerGerEnhanceSpecial::on2DetailClick);
    QZ_BIND_MENU("on3DetailClick", QZ_LayerGerEnhanceSpecial::on3DetailClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerEnhanceSpecial::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onRankClicked", QZ_LayerGerEnhanceSpecial::onRankClicked);
    QZ_BIND_CONTROL("onGodClicked", QZ_LayerGerEnhanceSpecial::onGodClicked);
    QZ_BIND_CONTROL("onSaintClicked", QZ_LayerGerEnhanceSpecial::onSaintClicked);
    QZ_BIND_CONTROL("onEmperorClicked", QZ_LayerGerEnhanceSpecial::onEmperorClicked);
    return nullptr;
}
