/*
 * Draws a general's slot or icon in one of three ways: by a row of the kind table with a data
 * value, from a general already at hand, or from a bare general type. Each way reads a layout
 * first, which binds the nodes, and then sets the picture, badges and touches on whatever was
 * bound. The type number picks the row and so decides the layout, text and badge; it is also
 * checked directly for a few special cases. Missing nodes are skipped throughout.
 */
#include "Game/General/QZ_NodeGerAid.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GerAidKinds.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

using ger_aid::kKinds;

// Types from kTypes up have no row and give null.
const char* QZ_NodeGerAid::layoutOf(uint8_t type) { return type < kTypes ? kKinds[type].layout : nullptr; }

QZ_NodeGerAid* QZ_NodeGerAid::create(unsigned long long data, uint8_t type, bool windowMembers) {
    auto* node = new QZ_NodeGerAid();
    // The data, the member flag and the type must be set before init: init picks the table row by
    // type, and the layout read it starts consults the flag while binding.
    node->m_data = data;
    node->m_windowMembers = windowMembers;
    node->setType(type);
    return engine::autoreleasedIfInit(node, node->init());
}

QZ_NodeGerAid* QZ_NodeGerAid::createType(uint16_t gerType) {
    auto* node = new QZ_NodeGerAid();
    return engine::autoreleasedIfInit(node, node->init(gerType));
}

QZ_NodeGerAid* QZ_NodeGerAid::createType(GerData* ger, uint8_t type) {
    auto* node = new QZ_NodeGerAid();
    return engine::autoreleasedIfInit(node, node->init(ger, type));
}

QZ_NodeGerAid::~QZ_NodeGerAid() {
    // Waiting is ended first, while the bound nodes are still held.
    stopWaiting();
    releaseMembers();
}

void QZ_NodeGerAid::releaseMembers() {
    engine::safeRelease(m_spriteFace);
    engine::safeRelease(m_spriteQuality);
    engine::safeRelease(m_pElite);
    engine::safeRelease(m_pmenu);
    engine::safeRelease(m_pNodActive);
    engine::safeRelease(m_pNodeMainGer);
    engine::safeRelease(m_pNodeLiGer);
    engine::safeRelease(m_pNodeAssisGer);
    engine::safeRelease(m_pInfo);
    engine::safeRelease(m_pNodeSelect);
    engine::safeRelease(m_pUniqueSkillInActive);
    engine::safeRelease(m_pUniqueSkillActive);
}

void QZ_NodeGerAid::readLayout(const char* file) { QZ_LayoutFile::readInto(this, file, this); }

void QZ_NodeGerAid::passTouches() {
    // An unswallowed touch goes on to what lies beneath the icon, so a list holding it can still
    // be dragged from there.
    if (m_pmenu) m_pmenu->setSwallowsTouches(false);
}

// The type's row of the table: its layout, its text with the data, its touches, and for the
// general forms the badges and the general of data.
bool QZ_NodeGerAid::init() {
    // The range check guards the table lookup below; a type without a row makes create return
    // none.
    if (m_type >= kTypes || !QZ_LayerWindow::init()) return false;
    const ger_aid::Kind& kind = kKinds[m_type];
    readLayout(kind.layout);
    if (kind.infoKey && m_pInfo) m_pInfo->setString(QZ_Format::fillKey(kind.infoKey, m_data));
    if (kind.passTouches) passTouches();
    if (kind.general) {
        if (kind.passTouches && m_pNodeSelect) m_pNodeSelect->setVisible(false);
        showBadges();
        // For the general forms the data is a uid. With 0, or a uid that is not owned, the slot
        // keeps the layout's own picture but still has its badge.
        if (m_data != 0) drawGeneral(QZ_GerManager::getInstance()->getGerDataByUID(m_data));
        if (m_type == 10 && m_pNodActive) m_pNodActive->setVisible(false);
    }
    return true;
}

// Uses one fixed layout whatever the type, which here only chooses the badge. A null general is
// accepted and gives a slot without a face.
bool QZ_NodeGerAid::init(GerData* ger, uint8_t type) {
    if (!QZ_LayerWindow::init()) return false;
    setType(type);
    readLayout(general_view::kSlotSkipper);
    passTouches();
    if (m_pNodeSelect) m_pNodeSelect->setVisible(false);
    showBadges();
    drawGeneral(ger);
    return true;
}

bool QZ_NodeGerAid::init(uint16_t gerType) {
    if (!QZ_LayerWindow::init()) return false;
    m_gerType = gerType;
    readLayout(general_view::kIcon2Layout);
    // An unknown type is no failure here: the node is still made, with the layout's own picture. A
    // known one is tinted as rank 0.
    if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(gerType)) {
        GerDisplay::showPicture(m_spriteFace, t->getGerFace());
        GerDisplay::tint(m_spriteQuality, t->getGerStar(), 0);
    }
    // The whole menu is disabled, not just its touches, so setMenuTouch has to enable it again
    // before the icon can be clicked.
    if (m_pmenu) m_pmenu->setEnabled(false);
    if (m_pNodActive) m_pNodActive->setVisible(false);
    if (m_pElite) m_pElite->setVisible(false);
    if (m_pUniqueSkillInActive && m_pUniqueSkillActive) {
        m_pUniqueSkillInActive->setVisible(false);
        m_pUniqueSkillActive->setVisible(false);
    }
    return true;
}

void QZ_NodeGerAid::showBadges() {
    // At most one of the three badges is visible. A type without a row counts as Main rather than
    // reading past the table.
    ger_aid::Badge badge = m_type < kTypes ? kKinds[m_type].badge : ger_aid::Badge::Main;
    if (m_pNodeMainGer) m_pNodeMainGer->setVisible(badge == ger_aid::Badge::Main);
    if (m_pNodeLiGer) m_pNodeLiGer->setVisible(badge == ger_aid::Badge::Lieutenant);
    if (m_pNodeAssisGer) m_pNodeAssisGer->setVisible(badge == ger_aid::Badge::Assistant);
}

void QZ_NodeGerAid::drawGeneral(GerData* ger) {
    // Without a general or its template the nodes keep what they last showed.
    if (!ger) return;
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
    if (!t) return;
    GerDisplay::showPicture(m_spriteFace, t->getGerFace());
    GerDisplay::tint(m_spriteQuality, t->getGerStar(), ger->getGerQuallity());
    GerDisplay::showElite(m_pElite, ger->getGerQuallity(), general_view::kIconEliteFormat);
}

void QZ_NodeGerAid::setMenuTouch(bool on) {
    if (!m_pmenu) return;
    m_pmenu->setTouchEnabled(on);
    // Switching off only stops the touches. Switching on also undoes the disabling done by the
    // bare type form, and keeps touches passing through to what lies beneath.
    if (!on) return;
    m_pmenu->setEnabled(true);
    m_pmenu->setSwallowsTouches(false);
}

void QZ_NodeGerAid::setActive(bool active) {
    if (m_pNodActive) m_pNodActive->setVisible(active);
}

void QZ_NodeGerAid::setIsSelect(bool select) {
    if (m_pNodeSelect) m_pNodeSelect->setVisible(select);
}

engine::Size QZ_NodeGerAid::getNodeSize() const {
    return m_spriteQuality ? m_spriteQuality->getContentSize() : engine::Size();
}

void QZ_NodeGerAid::resetGerStatusData() {
    // The marks are handled as a pair, so with either one missing nothing changes. Only type 17
    // shows them, for m_gerType and role 0; any other type hides both.
    if (!m_pUniqueSkillInActive || !m_pUniqueSkillActive) return;
    if (m_type == 17) {
        GerDisplay::showUniqueSkill(m_pUniqueSkillInActive, m_pUniqueSkillActive, m_gerType, 0);
        return;
    }
    m_pUniqueSkillInActive->setVisible(false);
    m_pUniqueSkillActive->setVisible(false);
}

// Looks a bound node up by its layout name. The table is built on each call, so it holds the
// current pointers; an unknown name and a node that was not bound both give null. A member added
// to the binding below needs an entry here to be found.
engine::Node* QZ_NodeGerAid::getMember(const std::string& name) const {
    struct Entry {
        const char* name;
        engine::Node* node;
    };
    const Entry entries[] = {
        {"sprite_face", m_spriteFace}, {"sprite_quality", m_spriteQuality}, {"m_pElite", m_pElite},
        {"m_pmenu", m_pmenu}, {"m_pNodActive", m_pNodActive}, {"m_pNodeMainGer", m_pNodeMainGer},
        {"m_pNodeLiGer", m_pNodeLiGer}, {"m_pNodeAssisGer", m_pNodeAssisGer}, {"m_pInfo", m_pInfo},
        {"m_pNodeSelect", m_pNodeSelect}, {"m_pUniqueSkillInActive", m_pUniqueSkillInActive},
        {"m_pUniqueSkillActive", m_pUniqueSkillActive},
    };
    for (const Entry& e : entries)
        if (name == e.name) return e.node;
    return nullptr;
}

bool QZ_NodeGerAid::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // The window's own members are bound only when the node was created with windowMembers.
    if (m_windowMembers) QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_face", engine::Node*, m_spriteFace);
    QZ_BIND_MEMBER("sprite_quality", engine::Node*, m_spriteQuality);
    QZ_BIND_MEMBER("m_pElite", engine::Node*, m_pElite);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    QZ_BIND_MEMBER("m_pNodActive", engine::Node*, m_pNodActive);
    QZ_BIND_MEMBER("m_pNodeMainGer", engine::Node*, m_pNodeMainGer);
    QZ_BIND_MEMBER("m_pNodeLiGer", engine::Node*, m_pNodeLiGer);
    QZ_BIND_MEMBER("m_pNodeAssisGer", engine::Node*, m_pNodeAssisGer);
    QZ_BIND_MEMBER("m_pInfo", engine::LabelTTF*, m_pInfo);
    QZ_BIND_MEMBER("m_pNodeSelect", engine::Node*, m_pNodeSelect);
    QZ_BIND_MEMBER("m_pUniqueSkillInActive", engine::Node*, m_pUniqueSkillInActive);
    QZ_BIND_MEMBER("m_pUniqueSkillActive", engine::Node*, m_pUniqueSkillActive);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGerAid::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodeGerAid::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGerAid::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
