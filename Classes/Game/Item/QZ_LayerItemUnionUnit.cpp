/*
 * Shows one stack of fragments with the thing it composes into, and sends the compose request when
 * tapped. setData() keeps the stack and has onResetWnd() derive the display from the fragment's
 * template: the target, the pieces needed and how many universal fragments may stand in. Taps
 * arrive through selectors that the layout names, either to open the target's detail popup or to
 * compose through ItemManager. The need text that onResetWnd() shows or hides also decides how
 * onSoldClick() ends its busy state.
 */
#include "Game/Item/QZ_LayerItemUnionUnit.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr uint16_t kUniversalGer = ItemID::kGerPieceGrade3;      // 21141 to 21143
constexpr uint16_t kUniversalEquip = ItemID::kEquipPieceGrade3;  // 21144 to 21146

// The universal fragment of grade 0 to 2 (stars 2 to 4 of the fragment, or 3 to 5 of a general),
// 0 for any other grade.
uint16_t universalID(bool general, int grade) {
    if (grade < 0 || grade > 2) return 0;
    // The three ids of a kind are consecutive: a general fragment of star 3 has grade 1 and gives
    // 21141 + 1 = 21142.
    return static_cast<uint16_t>((general ? kUniversalGer : kUniversalEquip) + grade);
}

}  // namespace

QZ_LayerItemUnionUnit* QZ_LayerItemUnionUnit::create() {
    QZ_LayerItemUnionUnit* row = new QZ_LayerItemUnionUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_LayerItemUnionUnit::~QZ_LayerItemUnionUnit() {
    engine::safeRelease(m_fragments);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pNum);
    engine::safeRelease(m_pNodeIcon);
    engine::safeRelease(m_pNodeEnough);
    engine::safeRelease(m_pNeedPiece);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_LayerItemUnionUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The row takes its size from the layout's "size" node, which is bound only once readInto()
    // has run.
    if (m_pSize) setContentSize(m_pSize->getContentSize());
    return true;
}

void QZ_LayerItemUnionUnit::setData(ItemData* fragments) {
    // Retaining first keeps the stack alive when the same object is set again and this row holds
    // its last reference.
    engine::safeRetain(fragments);
    engine::safeRelease(m_fragments);
    m_fragments = fragments;
    onResetWnd();
}

bool QZ_LayerItemUnionUnit::isGeneralFragment() const {
    const ItemTemplete* t = m_fragments ? ItemManager::getInstance()->findItemTemplete(m_fragments->getItemID()) : nullptr;
    return t && t->getItemType() == ITEM_TYPE_GER_PIECE;
}

engine::Sprite* QZ_LayerItemUnionUnit::getStar(int i) const {
    return i >= 1 && i <= ItemView::kStars ? m_pStar[i - 1] : nullptr;
}

// have / need, the target's stars, and whether the universal fragments make up what is missing:
// the universal name goes by the fragment's star; its count by the general's star for a general
// fragment and by the fragment's star otherwise. A template needing 0 counts as enough.
void QZ_LayerItemUnionUnit::onResetWnd() {
    // Without a stack or its template the row keeps what it showed before.
    if (!m_fragments) return;
    ItemManager* items = ItemManager::getInstance();
    const ItemTemplete* piece = items->findItemTemplete(m_fragments->getItemID());
    if (!piece) return;
    bool general = piece->getItemType() == ITEM_TYPE_GER_PIECE;
    uint16_t target = piece->getComposeItemID();
    int need = piece->getComposeNum();
    int have = m_fragments->getItemNumber();
    // The test keeps a need of 0 out of the remainder. Past the have >= need return below, rest is
    // simply have: 15 of 20 gives 15.
    int rest = need > 0 ? have % need : have;
    int spare = piece->getComposeCommonMaxNum();

    if (m_pNodeIcon) {
        // The row can be refreshed many times, and each pass would otherwise stack another icon on
        // the last.
        m_pNodeIcon->removeAllChildren();
        // A general fragment's target is a general's id and not an item's, so it needs the other
        // node class. The casts give both branches one type.
        engine::Node* icon = general ? static_cast<engine::Node*>(QZ_NodeGer::create(target, 0, 0))
                                     : static_cast<engine::Node*>(QZ_NodeItem::create(target));
        if (icon) m_pNodeIcon->addChild(icon);
    }
    if (m_pItemName) {
        m_pItemName->setString(piece->name);
        engine::Color3B colour;
        // When the star has no quality colour, the label keeps the colour it has.
        if (ItemLook::qualityColor(piece->getItemStar(), colour)) {
            if (auto* fx = dynamic_cast<LabelFX*>(m_pItemName)) fx->setFillColor(colour);
            else m_pItemName->setColor(colour);
        }
    }
    if (m_pNum) m_pNum->setString(QZ_Format::fill("%d/%d", have, need));
    // An unknown target leaves this at 0, which hides all the stars and, for a general fragment,
    // gives grade -3 below and so no universal fragments to count.
    int targetStar = 0;
    if (general) {
        if (GerTemplete* g = QZ_GerManager::getInstance()->getGerTempleteByID(target)) targetStar = g->getGerStar();
    } else if (const ItemTemplete* t = items->findItemTemplete(target)) {
        targetStar = t->getItemStar();
    }
    for (int k = 1; k <= ItemView::kStars; ++k)
        if (m_pStar[k - 1]) m_pStar[k - 1]->setVisible(k <= targetStar);

    auto show = [](engine::Node* n, bool on) {
        if (n) n->setVisible(on);
    };
    if (have >= need) {
        show(m_pNodeEnough, true);
        show(m_pNeedPiece, false);
        return;
    }
    uint16_t nameID = universalID(general, piece->getItemStar() - 2);
    const ItemTemplete* universal = nameID ? items->findItemTemplete(nameID) : nullptr;
    std::string universalName = universal ? universal->name : std::string();
    auto missing = [&]() {
        show(m_pNodeEnough, false);
        if (m_pNeedPiece) m_pNeedPiece->setString(QZ_Format::fillKey("70000059", spare, universalName));
        // A spare of 0 means that no universal fragment may stand in, so there is no limit to tell
        // and the text stays hidden.
        show(m_pNeedPiece, spare != 0);
    };
    // The player's own pieces must cover all but spare of the need. With need 20 and spare 5, 14
    // pieces fail here however many universal ones are held, while 15 go on to the count.
    if (rest < need - spare) {
        missing();
        return;
    }
    uint16_t countID = general ? universalID(true, targetStar - 3) : universalID(false, piece->getItemStar() - 2);
    int count = countID ? static_cast<int>(items->getItemEntityCount(countID)) : 0;
    // Continuing with 15 of 20, 4 universal fragments still fall short and 5 are enough.
    if (rest + count < need) {
        missing();
        return;
    }
    show(m_pNodeEnough, true);
    // This text gives the exact number of universal fragments to be used, 5 in that example, where
    // the one in missing() gives the most that are allowed.
    if (m_pNeedPiece) m_pNeedPiece->setString(QZ_Format::fillKey("70000058", need - rest, universalName));
    show(m_pNeedPiece, true);
}

void QZ_LayerItemUnionUnit::onCheckClick(engine::Ref*) {
    if (!m_fragments) return;
    const ItemTemplete* piece = ItemManager::getInstance()->findItemTemplete(m_fragments->getItemID());
    if (!piece) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* popup = nullptr;
    if (isGeneralFragment())
        popup = QZ_LayerGerDetail::create(static_cast<short>(piece->getComposeItemID()), 0);
    else
        popup = QZ_LayerItemDetail::createByType(piece->getComposeItemID());
    if (scene && popup) scene->addChild(popup, ItemView::kPopupZOrder);
}

// One request per tap: busy until 2 s later, or until the row is rebuilt while its need text shows.
void QZ_LayerItemUnionUnit::onSoldClick(engine::Ref*) {
    if (m_isBusy || !m_fragments) return;
    m_isBusy = true;
    QZ_Message::sharedQZ_Message()->showMessage(" ", kWaitSeconds);
    // The row can sit in either list, so it looks up its parents for both. The "select all"
    // setting of the one found chooses between composing once and composing all; with neither
    // found it composes once.
    QZ_LayerGerUnion* gerUnion = engine::findAncestor<QZ_LayerGerUnion>(this);
    QZ_LayerListEquip* bag = engine::findAncestor<QZ_LayerListEquip>(this);
    bool all = (gerUnion && gerUnion->getAutoSelectAll()) || (bag && bag->getAutoSelectAll());
    ItemManager* items = ItemManager::getInstance();
    if (all) items->cs_item_compound_all(m_fragments->getItemID());
    else items->cs_item_compound(m_fragments->getItemID());
    // The text is visible whenever the player's own pieces fall short and spare is not 0. The
    // timer therefore serves rows with enough pieces of their own, and short rows that allow no
    // universal fragments.
    if (m_pNeedPiece && m_pNeedPiece->isVisible()) return;
    scheduleOnce(schedule_selector(QZ_LayerItemUnionUnit::clearBusy), kBusySeconds);
}

void QZ_LayerItemUnionUnit::clearBusy(float) { m_isBusy = false; }

bool QZ_LayerItemUnionUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pNum", engine::LabelTTF*, m_pNum);
    QZ_BIND_MEMBER("node_icon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pNodeEnough", engine::Node*, m_pNodeEnough);
    QZ_BIND_MEMBER("m_pNeedPiece", engine::LabelTTF*, m_pNeedPiece);
    // Numbering starts at 1, so "star1" goes to m_pStar[0], in line with getStar() and the loop in
    // onResetWnd().
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerItemUnionUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCheckClick", QZ_LayerItemUnionUnit::onCheckClick);
    QZ_BIND_MENU("onSoldClick", QZ_LayerItemUnionUnit::onSoldClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemUnionUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    // Both taps of the row are bound as menu items above, so no control selector is resolved here.
    return nullptr;
}
