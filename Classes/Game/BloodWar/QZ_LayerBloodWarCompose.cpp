/*
 * Lets the player drag generals between slots and drag skills onto generals. onResetWnd() rebuilds
 * the screen from the manager's m_chooseSkillVec and m_choiceArr, and leaves the drawn nodes in
 * m_icons, m_rows and m_cards, where the touch code looks them up. A drop on a valid target sends
 * a request through the manager; the new arrangement is drawn after a server message reaches
 * onServerMsgRecv(), which marks the screen dirty. The list's offset is saved before a request so
 * that the redraw can restore it.
 */
#include "Game/BloodWar/QZ_LayerBloodWarCompose.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkill.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkillCompose.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/actions/MoveTo.h"

using namespace BloodWarIds;

namespace {

constexpr int kRaisedZ = 2;
constexpr int kGroupOne = 1, kGroupTwo = 2, kGroupThree = 3;
// Group one has a single slot on this screen, and it is sent as position 2.
constexpr uint8_t kSlotZeroPos = 2;
constexpr int kGroupSlots = 6;

QZ_ManagerBloodWar* war() { return QZ_ManagerBloodWar::getInstance(); }

// The rectangle of a node's size around its anchor point, in its own space.
bool hitAroundAnchor(const engine::Node* node, const engine::Size& size, engine::Touch* touch) {
    // For nodes drawn around their origin: a size of 80 x 60 with anchor (0.5, 0.5) is hit from
    // (-40, -30) to (40, 30).
    engine::Point p = node->convertTouchToNodeSpace(touch);
    engine::Point a = node->getAnchorPoint();
    return engine::Rect(-size.width * a.x, -size.height * a.y, size.width, size.height).containsPoint(p);
}

// For slots, whose space starts at the lower left corner: the same size is hit from (0, 0) to (80,
// 60).
bool hitInSize(const engine::Node* node, engine::Touch* touch) {
    engine::Point p = node->convertTouchToNodeSpace(touch);
    const engine::Size& s = node->getContentSize();
    return engine::Rect(0, 0, s.width, s.height).containsPoint(p);
}

}  // namespace

QZ_LayerBloodWarCompose* QZ_LayerBloodWarCompose::create() {
    auto* screen = new QZ_LayerBloodWarCompose();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarCompose::~QZ_LayerBloodWarCompose() {
    // Comes first so that no server message is delivered to a screen being destroyed. The scroll
    // view, cards, icons and rows aren't released below, as they are held by their parents and not
    // by this class.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_gerND);
    QZ_RELEASE_MEMBER_ARRAY(m_skillND);
    engine::safeRelease(m_skillPanel);
    engine::safeRelease(m_teamPanel);
    engine::safeRelease(m_pScrollNode);
    engine::safeRelease(m_skillBtn);
    engine::safeRelease(m_gerBtn);
}

bool QZ_LayerBloodWarCompose::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kBindSkillReply, kUnbindSkillReply, kChangePositionReply, kChooseSkillsPush, kLineUpPush},
                            callfuncND_selector(QZ_LayerBloodWarCompose::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kComposeLayout, this);
    // The node is bound while the layout is read, so the scroll view can't be made earlier. It
    // gets its size from this node.
    if (m_pScrollNode) {
        m_scroll = engine::ScrollView::create(m_pScrollNode->getContentSize());
        m_pScrollNode->addChild(m_scroll);
        m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
        m_scroll->setTouchPriority(kScrollPriority);
        // A touch on the list is also passed on to the handlers after it.
        m_scroll->setSwallowsTouches(false);
    }
    // One-by-one mode delivers a touch to ccTouchBegan(), and the later calls come only if that
    // returned true; with swallowing on, a claimed touch goes no further.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarCompose::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_gerND%d", engine::Node*, m_gerND, 0);
    QZ_BIND_MEMBER_ARRAY("m_skillND%d", engine::Node*, m_skillND, 0);
    QZ_BIND_MEMBER("m_skillPanel", engine::Node*, m_skillPanel);
    QZ_BIND_MEMBER("m_teamPanel", engine::Node*, m_teamPanel);
    QZ_BIND_MEMBER("m_pScrollNode", engine::Node*, m_pScrollNode);
    QZ_BIND_MEMBER("m_skillBtn", engine::ControlButton*, m_skillBtn);
    QZ_BIND_MEMBER("m_gerBtn", engine::ControlButton*, m_gerBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarCompose::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarCompose::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnterClick", QZ_LayerBloodWarCompose::onEnterClick);
    QZ_BIND_CONTROL("onSkillClick", QZ_LayerBloodWarCompose::onSkillClick);
    QZ_BIND_CONTROL("onTeamClick", QZ_LayerBloodWarCompose::onTeamClick);
    return nullptr;
}

// Slot 0 gives group 1 position 2, slots 1 to 6 give group 2 positions 1 to 6, and later slots
// give group 3 from position 1: slot 7 becomes (3, 1) and slot 12 becomes (3, 6). slotOf() is the
// inverse, so change both together.
void QZ_LayerBloodWarCompose::slotPlace(int slot, uint8_t& group, uint8_t& pos) {
    if (slot <= 0) {
        group = kGroupOne;
        pos = kSlotZeroPos;
    } else if (slot <= kGroupSlots) {
        group = kGroupTwo;
        pos = static_cast<uint8_t>(slot);
    } else {
        group = kGroupThree;
        pos = static_cast<uint8_t>(slot - kGroupSlots);
    }
}

// A group other than two or three gives slot 0 whatever its position. The result has no upper
// bound here; onResetWnd() checks it before indexing.
int QZ_LayerBloodWarCompose::slotOf(uint8_t group, uint8_t pos) {
    if (group == kGroupTwo) return pos;
    if (group == kGroupThree) return pos + kGroupSlots;
    return 0;
}

void QZ_LayerBloodWarCompose::showMode() {
    bool skill = m_mode == kSkillMode;
    BloodWarView::show(m_skillPanel, skill);
    BloodWarView::show(m_teamPanel, !skill);
    // The list takes no touches in team mode.
    if (m_scroll) m_scroll->setTouchEnabled(skill);
    if (m_skillBtn) m_skillBtn->setHighlighted(skill);
    if (m_gerBtn) m_gerBtn->setHighlighted(!skill);
}

void QZ_LayerBloodWarCompose::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    showMode();
    QZ_ManagerBloodWar* w = war();
    for (int i = 0; i < kSkillSlots; ++i) {
        if (m_icons[i]) m_icons[i]->removeFromParentAndCleanup(true);
        // Cleared even when the slot gets no new icon, because skillSlotAt() takes a non-null
        // pointer as a drawn icon.
        m_icons[i] = nullptr;
        if (i >= static_cast<int>(w->m_chooseSkillVec.size()) || !m_skillND[i]) continue;
        if ((m_icons[i] = QZ_NodeBloodWarSkill::create(w->m_chooseSkillVec[static_cast<size_t>(i)])))
            m_skillND[i]->addChild(m_icons[i]);
    }
    if (m_scroll && m_pScrollNode) {
        float width = m_pScrollNode->getContentSize().width;
        float rowHeight = 0;
        // This row is made just to measure its height and is never added to a parent.
        if (QZ_NodeBloodWarSkillCompose* probe = QZ_NodeBloodWarSkillCompose::create(0, 0))
            rowHeight = probe->getNodeSize().height;
        float height = kRows * rowHeight;
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(width, height));
        // The old container goes, and its rows with it, which is why m_rows is simply overwritten
        // below.
        m_scroll->setContainer(container);
        // Shows the top of the list, as y grows upwards: a view of 300 over a content of 500 needs
        // the offset -200.
        m_scroll->setContentOffset(engine::Point(0, m_scroll->getViewSize().height - height));
        for (int i = 0; i < kRows; ++i) {
            bloodWarGerInfo* entry = w->m_choiceArr.at(static_cast<size_t>(i));
            // With fewer entries than rows the rest stay null, and rowAt() skips them.
            m_rows[i] = entry ? QZ_NodeBloodWarSkillCompose::create(entry->getGerUID(), entry->getSkillID()) : nullptr;
            if (!m_rows[i]) continue;
            // Row 0 is at the top: with a height of 500 and rows of 100, the centres are at 450,
            // 350 and so on down.
            m_rows[i]->setPosition(engine::Point(width * 0.5f, height - i * rowHeight - rowHeight * 0.5f));
            container->addChild(m_rows[i]);
        }
    }
    for (QZ_NodeBloodWarGerCard*& card : m_cards) {
        if (card) card->removeFromParentAndCleanup(true);
        card = nullptr;
    }
    for (bloodWarGerInfo* entry : w->m_choiceArr) {
        int slot = slotOf(entry->getGroup(), entry->getPos());
        // Group and position come from the line-up data, so the slot is checked before it is used
        // as an index.
        if (slot < 0 || slot >= kGerSlots || !m_gerND[slot]) {
            engine::log("bloodwar: no slot for group %d position %d", entry->getGroup(), entry->getPos());
            continue;
        }
        QZ_NodeBloodWarGerCard* card = QZ_NodeBloodWarGerCard::create(entry->getGerUID(), 0, 0);
        if (!card) continue;
        if (m_cards[slot]) m_cards[slot]->removeFromParentAndCleanup(true);  // the last one drawn covers
        const engine::Size& size = m_gerND[slot]->getContentSize();
        card->setPosition(engine::Point(size.width / 2, size.height / 2));
        card->setGerUID(entry->getGerUID());
        card->setType(1);
        m_gerND[slot]->addChild(card);
        if (entry->getSkillID()) card->setSkillIcon(entry->getSkillID());
        m_cards[slot] = card;
    }
    // Has to come after the new container is in place, since that step moved the list to its top.
    // Clearing the flag limits the restore to one redraw.
    if (m_keepOffset && m_scroll) {
        m_keepOffset = false;
        m_scroll->setContentOffset(m_savedOffset);
    }
}

// 20231, 20233, 20257, 20258 keep the list's place; 20237 redraws it from the top. No result byte
// is read: the lists the server pushes decide.
void QZ_LayerBloodWarCompose::onServerMsgRecv(engine::Node*, void* data) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    engine::log("Msg:%d", number);
    if (number != kChangePositionReply) m_keepOffset = true;
    dirty();
}

// Called before a request goes out; the redraw that follows replaces the container and would lose
// the place.
void QZ_LayerBloodWarCompose::saveOffset() {
    if (m_scroll) m_savedOffset = m_scroll->getContentOffset();
}

// No node changes here: the icon stays until a server message causes the redraw.
void QZ_LayerBloodWarCompose::cancelSkill(uint64_t gerUID, uint16_t skillID) {
    engine::log("cancelSkill,ger:%llu,id:%d", static_cast<unsigned long long>(gerUID), skillID);
    saveOffset();
    war()->cs_blood_unbindGerSkill(gerUID, skillID);
}

void QZ_LayerBloodWarCompose::onEnterClick(engine::Ref*, unsigned int) {
    engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer, engine::Integer::create(kLayerPrepare));
}

// The panels switch at once through showMode(); dirty() then has the contents rebuilt. The keep
// flag isn't set here, so this alone doesn't hold the list's place.
void QZ_LayerBloodWarCompose::onSkillClick(engine::Ref*, unsigned int) {
    m_mode = kSkillMode;
    showMode();
    dirty();
}

void QZ_LayerBloodWarCompose::onTeamClick(engine::Ref*, unsigned int) {
    m_mode = kTeamMode;
    showMode();
    dirty();
}

// --- dragging

int QZ_LayerBloodWarCompose::gerSlotAt(engine::Touch* touch, int skip) const {
    // The slot a card came from is passed as skip at the drop, so letting go over it counts as no
    // target; -1 skips none. Where slots overlap the lowest index wins.
    for (int i = 0; i < kGerSlots; ++i)
        if (i != skip && m_gerND[i] && hitInSize(m_gerND[i], touch)) return i;
    return -1;
}

int QZ_LayerBloodWarCompose::skillSlotAt(engine::Touch* touch) const {
    // Tests the icons and not the slots, so an empty skill slot can't start a drag.
    for (int i = 0; i < kSkillSlots; ++i)
        if (m_icons[i] && hitAroundAnchor(m_icons[i], m_icons[i]->getNodeSize(), touch)) return i;
    return -1;
}

int QZ_LayerBloodWarCompose::rowAt(engine::Touch* touch) const {
    // Rows scrolled out of view keep their positions, and without this test a drop outside the
    // list could hit one.
    if (!m_scroll || !m_scroll->getViewRect().containsPoint(touch->getLocation())) return -1;
    for (int i = 0; i < kRows; ++i)
        if (m_rows[i] && hitAroundAnchor(m_rows[i], m_rows[i]->getNodeSize(), touch)) return i;
    return -1;
}

// Reorders the slot and not the card, since a child can't rise above its parent's later siblings.
// One saved order serves all slots, so a raised slot must be lowered before another is raised.
void QZ_LayerBloodWarCompose::raise(engine::Node* slot, bool up) {
    if (!slot || !slot->getParent()) return;
    if (up) m_slotZ = slot->getZOrder();
    slot->getParent()->reorderChild(slot, up ? kRaisedZ : m_slotZ);
}

bool QZ_LayerBloodWarCompose::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_dragGer = -1;
    m_dragSkill = -1;
    if (m_mode == kTeamMode) {
        int slot = gerSlotAt(touch, -1);
        if (slot < 0) return false;
        // An empty slot claims the touch but starts no drag, so the later calls find both indexes
        // at -1 and do nothing.
        if (!m_cards[slot]) return true;
        m_dragGer = slot;
        raise(m_gerND[slot], true);
        return true;
    }
    int slot = skillSlotAt(touch);
    if (slot < 0) return false;
    m_dragSkill = slot;
    raise(m_skillND[slot], true);
    return true;
}

void QZ_LayerBloodWarCompose::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    // A redraw during the drag can remove the card, hence the null test. Positions are converted
    // to the slot's space because the card is its child.
    if (m_dragGer >= 0 && m_cards[m_dragGer]) {
        m_cards[m_dragGer]->setPosition(m_gerND[m_dragGer]->convertTouchToNodeSpace(touch));
        // Off while the card follows the finger; endTeamDrag() turns it on again.
        m_cards[m_dragGer]->setClick(false);
    } else if (m_dragSkill >= 0 && m_icons[m_dragSkill]) {
        m_icons[m_dragSkill]->setPosition(m_skillND[m_dragSkill]->convertTouchToNodeSpace(touch));
        m_icons[m_dragSkill]->setClick(false);
    }
}

void QZ_LayerBloodWarCompose::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_dragGer >= 0) endTeamDrag(touch, true);
    else if (m_dragSkill >= 0) endSkillDrag(touch, true);
}

void QZ_LayerBloodWarCompose::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    // A cancelled touch is ended with drop false: no target is looked up, nothing is sent and the
    // node glides back.
    if (m_dragGer >= 0) endTeamDrag(touch, false);
    else if (m_dragSkill >= 0) endSkillDrag(touch, false);
}

// A card dropped on no other slot goes back to its own slot's centre.
void QZ_LayerBloodWarCompose::endTeamDrag(engine::Touch* touch, bool drop) {
    int from = m_dragGer;
    // Cleared before the early return below, so the drag is over even if the card has gone.
    m_dragGer = -1;
    QZ_NodeBloodWarGerCard* card = m_cards[from];
    if (!card) return;
    card->setClick(true);
    raise(m_gerND[from], false);
    int to = drop ? gerSlotAt(touch, from) : -1;
    engine::log("m_nGerIdBegin:%d,m_nGerIdEnd:%d", from, to);
    if (to >= 0) {
        uint8_t group = 0, pos = 0;
        slotPlace(to, group, pos);
        engine::log("cs_blood_changePosition,gerID:%llu,group:%d,pos:%d",
                    static_cast<unsigned long long>(card->getGerUID()), group, pos);
        // The card is left where it was dropped; the redraw after the server's message puts it in
        // its slot.
        saveOffset();
        war()->cs_blood_changePosition(card->getGerUID(), group, pos);
        return;
    }
    const engine::Size& size = m_gerND[from]->getContentSize();
    card->runAction(engine::MoveTo::create(kBackSeconds, engine::Point(size.width / 2, size.height / 2)));
}

void QZ_LayerBloodWarCompose::endSkillDrag(engine::Touch* touch, bool drop) {
    int from = m_dragSkill;
    m_dragSkill = -1;
    QZ_NodeBloodWarSkill* icon = m_icons[from];
    if (!icon) return;
    icon->setClick(true);
    raise(m_skillND[from], false);
    int row = drop ? rowAt(touch) : -1;
    engine::log("m_nSkillIdBegin:%d,m_nSkillIdPosEnd:%d", from, row);
    if (row < 0) {
        // Home is the slot's origin, where onResetWnd() adds icons without a position; cards go to
        // the centre instead.
        icon->runAction(engine::MoveTo::create(kBackSeconds, engine::Point(0, 0)));
        return;
    }
    // Read before the icon is removed, as losing its parent may free it. The pointer is then
    // nulled so that neither a touch nor the next redraw uses it.
    uint16_t skill = icon->getSkillID();
    icon->removeFromParentAndCleanup(true);
    m_icons[from] = nullptr;
    // rowAt() returns just the indexes of drawn rows, so this pointer isn't null. The uid comes
    // from the row on screen, not from m_choiceArr, which may have changed since it was drawn.
    uint64_t uid = m_rows[row]->getGerUID();
    engine::log("cs_blood_bindGerSkill,gerID:%llu,id:%d", static_cast<unsigned long long>(uid), skill);
    saveOffset();
    war()->cs_blood_bindGerSkill(uid, skill);
}
