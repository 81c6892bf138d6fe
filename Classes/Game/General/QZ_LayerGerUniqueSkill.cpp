/*
 * Lets the player browse the general types that have a unique skill and compose the pieces of the
 * chosen one. init builds the strip of heads once and picks the starting head; after that each
 * choice goes through changeSelect, which stores the type in m_gerType and marks the window dirty.
 * onResetWnd redraws the lower half from m_gerType, asking the item store for the counts afresh. A
 * compose button only sends a request; the reply refreshes the heads and marks the window dirty
 * again, so the counts shown come from the store and are not worked out here.
 */
#include "Game/General/QZ_LayerGerUniqueSkill.h"

#include <cstdio>

#include "Common/QZ_ReplyManager.h"
#include "Game/General/EquipView.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kLayout = "ccbfiles/gui_general_uniqueskill.ccbi";
constexpr const char* kTooFewPieces = "碎片数量不足!";
constexpr float kComposeWaitSeconds = 5.0f;
constexpr int kHeadTag = 50;
constexpr uint8_t kSkillHead = 17;
constexpr int kShownHeads = 4;

// A label the layout does not define stays null; the test lets a redraw go on with the rest.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Strip container x in cells: at rest with at most four heads, else the chosen head second from
// the left until the last four show.
int stripCells(int count, int index) {
    // With six heads: index 0 gives 0. Index 2 has four heads left, itself included, and gives -1,
    // so head 1 is leftmost and head 2 second. Index 3 has only three left and gives 4 - 6 = -2,
    // which shows heads 2 to 5.
    if (count <= kShownHeads) return 0;
    // Index 0 has no neighbour on its left, so it rests at 0; 1 - index would push the strip a
    // cell to the right.
    if (count - index > 3) return index < 1 ? 0 : 1 - index;
    return kShownHeads - count;
}

}  // namespace

QZ_LayerGerUniqueSkill* QZ_LayerGerUniqueSkill::create(unsigned short gerType) {
    auto* screen = new QZ_LayerGerUniqueSkill();
    return engine::autoreleasedIfInit(screen, screen->init(gerType));
}

QZ_LayerGerUniqueSkill::~QZ_LayerGerUniqueSkill() {
    // Replies are registered against this object's address, so they are cancelled before any
    // member goes.
    QZ_Replies::unregisterAll(this);
    // The strip may outlive this screen if something else still holds it, so it must stop pointing
    // here first.
    if (m_strip) m_strip->setDelegate(nullptr);
    engine::safeRelease(m_strip);
    // These releases balance the references taken when the layout bound the members.
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pLeft);
    engine::safeRelease(m_pRight);
    engine::safeRelease(m_pNodeGodItem);
    engine::safeRelease(m_pGodItemIcon);
    engine::safeRelease(m_pGodItemName);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicName);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicPro1);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicPro2);
    QZ_RELEASE_MEMBER_ARRAY(m_pComposeBtn);
    QZ_RELEASE_MEMBER_ARRAY(m_pPicNum);
    QZ_RELEASE_MEMBER_ARRAY(m_pActive);
    engine::safeRelease(m_pEffect);
    engine::safeRelease(m_pEffectGodItem1);
    engine::safeRelease(m_pEffectGodItem2);
    engine::safeRelease(m_pSkillName);
    engine::safeRelease(m_pSkillDes);
}

bool QZ_LayerGerUniqueSkill::init(uint16_t gerType) {
    if (!QZ_LayerWindow::init()) return false;
    ItemManager::getInstance();  // registered first, so the store composes before the screen redraws
    QZ_Replies::registerAll(this, {ItemMsg::kCompoundReply, ItemMsg::kNew, ItemMsg::kUpdate},
                            callfuncND_selector(QZ_LayerGerUniqueSkill::onServerMsgRecv));
    // Kept as given even when the type has no head; the lookup below then answers 0 and
    // changeSelect replaces it with the first head's type.
    m_gerType = gerType;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Without the holder the size is zero and the strip stays off the screen, but the other
    // methods still have a strip to work on.
    const engine::Size size = m_pScroll ? m_pScroll->getContentSize() : engine::Size();
    m_strip = engine::ScrollView::create(size, nullptr);
    // An own reference, so m_strip stays usable whether or not m_pScroll takes it as a child.
    engine::safeRetain(m_strip);
    m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
    m_strip->setDelegate(this);
    if (m_pScroll) m_pScroll->addChild(m_strip);
    // The heads must exist before a type can be looked up: getIndexByGerType walks the strip, and
    // while m_count is 0 syncToIndex refuses any index.
    resetTeamShow();
    syncToIndex(getIndexByGerType(gerType));
    return true;
}

bool QZ_LayerGerUniqueSkill::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pLeft", engine::Node*, m_pLeft);
    QZ_BIND_MEMBER("m_pRight", engine::Node*, m_pRight);
    QZ_BIND_MEMBER("m_pNodeGodItem", engine::Node*, m_pNodeGodItem);
    QZ_BIND_MEMBER("m_pGodItemIcon", engine::Node*, m_pGodItemIcon);
    QZ_BIND_MEMBER("m_pGodItemName", engine::LabelTTF*, m_pGodItemName);
    // The layout numbers these from 1, so m_pPicIcon1 lands in m_pPicIcon[0]. The strings must
    // match the names in the layout file, or the member stays null.
    QZ_BIND_MEMBER_ARRAY("m_pPicIcon%d", engine::Node*, m_pPicIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pPicName%d", engine::LabelTTF*, m_pPicName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pPicPro1o%d", engine::LabelTTF*, m_pPicPro1, 1);
    QZ_BIND_MEMBER_ARRAY("m_pPicPro2o%d", engine::LabelTTF*, m_pPicPro2, 1);
    QZ_BIND_MEMBER_ARRAY("m_pComposeBtn%d", engine::ControlButton*, m_pComposeBtn, 1);
    QZ_BIND_MEMBER_ARRAY("m_pPicNum%d", engine::LabelTTF*, m_pPicNum, 1);
    QZ_BIND_MEMBER_ARRAY("m_pActive%d", engine::Node*, m_pActive, 1);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    QZ_BIND_MEMBER("m_pEffectGodItem1", engine::Node*, m_pEffectGodItem1);
    QZ_BIND_MEMBER("m_pEffectGodItem2", engine::Node*, m_pEffectGodItem2);
    QZ_BIND_MEMBER("m_pSkillName", engine::LabelTTF*, m_pSkillName);
    QZ_BIND_MEMBER("m_pSkillDes", engine::LabelTTF*, m_pSkillDes);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerUniqueSkill::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGerUniqueSkill::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerUniqueSkill::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onPicCompose1", QZ_LayerGerUniqueSkill::onPicCompose1);
    QZ_BIND_CONTROL("onPicCompose2", QZ_LayerGerUniqueSkill::onPicCompose2);
    QZ_BIND_CONTROL("onPicCompose3", QZ_LayerGerUniqueSkill::onPicCompose3);
    QZ_BIND_CONTROL("onPicCompose4", QZ_LayerGerUniqueSkill::onPicCompose4);
    return nullptr;
}

engine::Node* QZ_LayerGerUniqueSkill::getStripContainer() const { return m_strip ? m_strip->getContainer() : nullptr; }

// ---------------------------------------------------------------- heads

void QZ_LayerGerUniqueSkill::resetTeamShow() {
    engine::Node* cells = m_strip->getContainer();
    cells->removeAllChildren();
    const engine::Size size = m_strip->getViewSize();
    // Four heads fill the view: a width of 400 gives cells of 100, and the cell with ordinal 5
    // starts at 500.
    m_cellWidth = size.width * 0.25f;
    // Serves as the ordinal of the cell being built and ends as the number of cells.
    m_count = 0;
    for (const auto& entry : QZ_GerManager::getInstance()->getGerUniqueSkillMap()) {
        engine::Node* cell = engine::Node::create();
        cell->setTag(m_count);
        cell->setPosition(engine::Point(m_count * m_cellWidth, 0));
        cells->addChild(cell);
        // A type for which no head can be made still gets its cell and ordinal, which keeps the
        // positions even. That is why users of stripHead test for null.
        if (QZ_NodeGerAid* head = QZ_NodeGerAid::createType(entry.first)) {
            head->setType(kSkillHead);
            head->resetGerStatusData();
            head->setMenuTouch(true);
            head->setIndex(static_cast<uint8_t>(m_count));
            head->setTag(kHeadTag);
            head->setPosition(engine::Point(m_cellWidth * 0.5f, size.height * 0.5f));
            cell->addChild(head);
        }
        ++m_count;
    }
    m_strip->setContentSize(engine::Size(m_count * m_cellWidth, size.height));
    cells->setPosition(engine::Point(0, 0));
    show(m_pLeft, m_count > kShownHeads);
    show(m_pRight, m_count > kShownHeads);
}

// Linear search over the heads that were built. 0 means both the first head and not found, so a
// type without a head opens the screen on the first one.
int QZ_LayerGerUniqueSkill::getIndexByGerType(uint16_t type) const {
    for (int n = 0; n < m_count; ++n) {
        QZ_NodeGerAid* head = equip_view::stripHead(m_strip, n, kHeadTag);
        if (head && head->getGerType() == type) return n;
    }
    return 0;
}

// Moves the selection marks and makes the new head's type the current one. newIndex must be in
// range, which moveToIndex and syncToIndex check. The strip is not moved here; placeStrip does
// that afterwards.
void QZ_LayerGerUniqueSkill::changeSelect(int oldIndex, int newIndex) {
    auto headAt = [this](int n) { return equip_view::stripHead(m_strip, n, kHeadTag); };
    // On the first call oldIndex is the starting 0 of m_index, so opening on head 0 has nothing to
    // unmark. -1 would mean no earlier choice.
    if (oldIndex != newIndex && oldIndex != -1) {
        if (QZ_NodeGerAid* old = headAt(oldIndex)) {
            old->setIsSelect(false);
            old->setActive(false);
        }
    }
    if (QZ_NodeGerAid* head = headAt(newIndex)) {
        head->setIsSelect(true);
        head->setActive(true);
        head->resetGerStatusData();
        m_gerType = head->getGerType();
        // Only a head that exists changes the type, so only then is there something new to draw.
        dirty();
    }
    m_index = newIndex;
}

// Reads m_index, so changeSelect must have run first.
void QZ_LayerGerUniqueSkill::placeStrip(bool animated) {
    equip_view::placeStrip(m_strip, stripCells(m_count, m_index), m_cellWidth, animated);
}

void QZ_LayerGerUniqueSkill::moveToIndex(int index) {
    // An index outside the strip is ignored and the present choice stays; with no heads at all,
    // any index ends here.
    if (index < 0 || index >= m_count) return;
    changeSelect(m_index, index);
    placeStrip(true);
}

void QZ_LayerGerUniqueSkill::syncToIndex(int index) {
    if (index < 0 || index >= m_count) return;
    changeSelect(m_index, index);
    placeStrip(m_count <= kShownHeads);
}

// ---------------------------------------------------------------- the chosen type

void QZ_LayerGerUniqueSkill::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const GerUniqueSkillConfig* config = QZ_GerManager::getInstance()->getGerUniqueSkillConfig(m_gerType);
    // A type without a configuration leaves the lower half as it was last drawn.
    if (!config) return;
    ItemManager* items = ItemManager::getInstance();
    bool allHeld = true;
    // Bounded by both lists, since the configuration may name fewer pieces than the layout has
    // slots, or more.
    for (size_t k = 0; k < config->equipItemIDs.size() && k < static_cast<size_t>(kPieces); ++k) {
        const uint16_t piece = config->equipItemIDs[k];
        const uint16_t fragment = items->getComposeCostItemID(piece);
        ItemTemplete* pieceT = items->findItemTemplete(piece);
        ItemTemplete* fragmentT = items->findItemTemplete(fragment);
        if (!pieceT || !fragmentT) continue;
        const uint32_t fragments = items->getItemEntityCount(fragment);
        // The number needed is kept on the fragment's template, not on the piece's.
        const uint32_t needed = fragmentT->getComposeNum();
        const bool held = items->getItemEntityCountWithEquip(piece) > 0;
        if (engine::Node* holder = m_pPicIcon[k]) {
            // Redraws reuse the holder; without this the icons would pile up.
            holder->removeAllChildren();
            if (QZ_NodeItem* icon = QZ_NodeItem::create(held ? piece : fragment)) {
                const engine::Size s = holder->getContentSize();
                icon->setPosition(engine::Point(s.width * 0.5f, s.height * 0.5f));
                holder->addChild(icon);
            }
        }
        show(m_pActive[k], held);
        show(m_pPicName[k], true);
        show(m_pPicPro1[k], true);
        show(m_pPicPro2[k], true);
        show(m_pComposeBtn[k], !held);
        show(m_pPicNum[k], !held);
        setText(m_pPicName[k], held ? pieceT->getItemName() : fragmentT->getItemName());
        // One missing piece is enough to turn the god item effects off after the loop.
        if (!held) allHeld = false;
        engine::LabelTTF* const attrLabels[2] = {m_pPicPro1[k], m_pPicPro2[k]};
        int n = 0;
        // Only the first two attributes, in the map's own order, have a label to go to.
        for (const auto& attr : pieceT->getAtrributeMap()) {
            if (n == 2) break;
            setText(attrLabels[n++], items->attrConvertToDes(static_cast<uint16_t>(attr.first), static_cast<float>(attr.second)));
        }
        // Two ten-digit numbers, the slash and the terminator need 22 bytes, so nothing is cut
        // off.
        char count[32];
        std::snprintf(count, sizeof count, "%u/%u", fragments, needed);
        setText(m_pPicNum[k], count);
        // Matters only for a piece still to be made, as the button is hidden otherwise: 7/10
        // disables it, 10/10 enables it.
        if (m_pComposeBtn[k]) m_pComposeBtn[k]->setEnabled(fragments >= needed);
    }
    show(m_pEffect, false);
    show(m_pEffectGodItem1, allHeld);
    show(m_pEffectGodItem2, allHeld);
    show(m_pNodeGodItem, true);
    if (m_pGodItemIcon) {
        m_pGodItemIcon->removeAllChildren();
        const std::string file = config->getGodItemImage();
        // Loading into the cache first tells whether the picture can be read; only then is the
        // sprite made and used without a null test.
        if (engine::TextureCache::getInstance()->addImage(file)) {
            engine::Sprite* picture = engine::Sprite::create(file);
            const engine::Size s = m_pGodItemIcon->getContentSize();
            picture->setPosition(engine::Point(s.width * 0.5f, s.height * 0.5f));
            m_pGodItemIcon->addChild(picture);
        } else {
            engine::log("QZ_LayerGerUniqueSkill: god item picture %s not read", file.c_str());
        }
    }
    setText(m_pGodItemName, config->getGodItemName());
    setText(m_pSkillName, config->getSkillName());
    setText(m_pSkillDes, config->getSkillDes());
}

// ---------------------------------------------------------------- buttons and replies

void QZ_LayerGerUniqueSkill::onPicCompose(int k) {
    const GerUniqueSkillConfig* config = QZ_GerManager::getInstance()->getGerUniqueSkillConfig(m_gerType);
    if (!config || k < 0 || static_cast<size_t>(k) >= config->equipItemIDs.size()) return;
    ItemManager* items = ItemManager::getInstance();
    const uint16_t fragment = items->getComposeCostItemID(config->equipItemIDs[static_cast<size_t>(k)]);
    ItemTemplete* t = items->findItemTemplete(fragment);
    if (!t) return;
    if (items->getItemEntityCount(fragment) < t->getComposeNum()) {
        QZ_Message::sharedQZ_Message()->showMessage(kTooFewPieces);
        return;
    }
    // Put up before the request goes out; onServerMsgRecv takes it down with removeALLMessage.
    QZ_Message::sharedQZ_Message()->showMessage("", kComposeWaitSeconds);
    // The request names the fragment to use up, not the piece to be made.
    items->cs_item_compound(fragment);
}

// The layout counts the buttons from 1, the configuration and the member arrays from 0.
void QZ_LayerGerUniqueSkill::onPicCompose1(engine::Ref*, unsigned int) { onPicCompose(0); }
void QZ_LayerGerUniqueSkill::onPicCompose2(engine::Ref*, unsigned int) { onPicCompose(1); }
void QZ_LayerGerUniqueSkill::onPicCompose3(engine::Ref*, unsigned int) { onPicCompose(2); }
void QZ_LayerGerUniqueSkill::onPicCompose4(engine::Ref*, unsigned int) { onPicCompose(3); }

void QZ_LayerGerUniqueSkill::onCloseClick(engine::Ref*) { popLayer(false); }

// 10632: the store has composed (its fields are the store's); 10613 and 10614 are ignored.
void QZ_LayerGerUniqueSkill::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    if (number != ItemMsg::kCompoundReply) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // All heads are refreshed, since nothing read from the reply here tells which type it
    // concerns.
    for (int n = 0; n < m_count; ++n)
        if (QZ_NodeGerAid* head = equip_view::stripHead(m_strip, n, kHeadTag)) head->resetGerStatusData();
    dirty();
}
