/*
 * Shows one general that can be picked and reports its type id to a registered callback when
 * tapped. init stores the id, loads the layout so that its nodes are bound, and then fills them
 * from the general's template. The callback is no part of creation: until addCallBack has supplied
 * both a target and a handler, a tap does nothing.
 */
#include "Game/BloodWar/QZ_NodeBloodWarGerCardSelect.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

QZ_NodeBloodWarGerCardSelect* QZ_NodeBloodWarGerCardSelect::create(uint64_t typeID) {
    auto* card = new QZ_NodeBloodWarGerCardSelect();
    return engine::autoreleasedIfInit(card, card->init(typeID));
}

QZ_NodeBloodWarGerCardSelect::~QZ_NodeBloodWarGerCardSelect() {
    engine::safeRelease(m_pCardFace);
    engine::safeRelease(m_pCountry);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_nodesize);
    QZ_RELEASE_MEMBER_ARRAY(m_star);
}

bool QZ_NodeBloodWarGerCardSelect::init(uint64_t typeID) {
    if (!QZ_LayerWindow::init()) return false;
    // Only the low 16 bits are kept, so ids must lie within 0 to 65535.
    m_typeID = static_cast<uint16_t>(typeID);
    QZ_LayoutFile::readInto(this, BloodWarIds::kGerCardLayout, this);
    draw();
    return true;
}

bool QZ_NodeBloodWarGerCardSelect::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCardFace", engine::Sprite*, m_pCardFace);
    QZ_BIND_MEMBER("m_pCountry", engine::Sprite*, m_pCountry);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("nodesize", engine::Node*, m_nodesize);
    // Numbering starts at 1 in the layout: star1 is kept in m_star[0] and star5 in m_star[4].
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_star, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarGerCardSelect::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onGerClick", QZ_NodeBloodWarGerCardSelect::onGerClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarGerCardSelect::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                       const std::string&) {
    return nullptr;
}

void QZ_NodeBloodWarGerCardSelect::draw() {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(m_typeID);
    if (!t) return;
    BloodWarView::setText(m_pGerName, t->getGerName());
    GerDisplay::showPicture(m_pCardFace, t->getGerCard());
    BloodWarView::showKingdom(m_pCountry, t->getGerKingdom());
    // Three stars show nodes 1 to 3 and hide 4 and 5. A count above five shows all five, and zero
    // hides them all.
    for (int k = 1; k <= kStars; ++k) BloodWarView::show(m_star[k - 1], k <= t->getGerStar());
}

// A second call replaces the first pair. The target is not retained, so it must outlive the card
// or be cleared here with null.
void QZ_NodeBloodWarGerCardSelect::addCallBack(engine::Ref* target, Handler handler) {
    m_target = target;
    m_handler = handler;
}

void QZ_NodeBloodWarGerCardSelect::onGerClick(engine::Ref*) {
    // The id is sent even when draw found no template for it, so the receiver must cope with an
    // unknown general.
    if (m_target && m_handler) (m_target->*m_handler)(m_typeID);
}
