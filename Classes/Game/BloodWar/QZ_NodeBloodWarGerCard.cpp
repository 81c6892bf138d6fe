/*
 * Turns a uid, a kind and an id into a small general card and opens the general's popup on a tap.
 * create hands the three values to init, which reads the layout first, because the reader binds
 * the named nodes through onAssignCCBMemberVariable and draw needs them. draw then runs once,
 * finding the general through the blood-war manager and its template through the general manager.
 * The owner may afterwards set a type for the popup and add a skill icon; neither call draws the
 * card again.
 */
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_LayerBloodWarGerInfo.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {
constexpr int kLastKind = 6;
}  // namespace

QZ_NodeBloodWarGerCard* QZ_NodeBloodWarGerCard::create(uint64_t uid, int kind, int id) {
    auto* card = new QZ_NodeBloodWarGerCard();
    return engine::autoreleasedIfInit(card, card->init(uid, kind, id));
}

QZ_NodeBloodWarGerCard::~QZ_NodeBloodWarGerCard() {
    engine::safeRelease(m_pmenu);
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_face);
    engine::safeRelease(m_skillMark);
    engine::safeRelease(m_quality);
    engine::safeRelease(m_skillIcon);
}

bool QZ_NodeBloodWarGerCard::init(uint64_t uid, int kind, int id) {
    if (!QZ_LayerWindow::init()) return false;
    m_uid = uid;
    m_kind = kind;
    m_id = id;
    QZ_LayoutFile::readInto(this, BloodWarIds::kGerIconLayout, this);
    // With swallowing off, a touch on the icon also goes on to whatever lies beneath the card,
    // such as a list being dragged.
    if (m_pmenu) m_pmenu->setSwallowsTouches(false);
    // The mark starts hidden and appears only when setSkillIcon finds a skill.
    BloodWarView::show(m_skillMark, false);
    draw();
    return true;
}

bool QZ_NodeBloodWarGerCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("sprite_face", engine::Sprite*, m_face);
    QZ_BIND_MEMBER("m_skillMark", engine::Node*, m_skillMark);
    QZ_BIND_MEMBER("sprite_quality", engine::Sprite*, m_quality);
    QZ_BIND_MEMBER("m_skillIcon", engine::Sprite*, m_skillIcon);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarGerCard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodeBloodWarGerCard::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarGerCard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeBloodWarGerCard::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

// Kinds 1 to 6 look where the popup types 2 to 7 do.
void QZ_NodeBloodWarGerCard::draw() {
    if (m_kind < 0 || m_kind > kLastKind) return;
    // Type 1 is never asked for from here: kind 0 passes 0, kind 1 passes 2 and kind 6 passes 7.
    bloodWarGerProperty* ger =
        QZ_ManagerBloodWar::getInstance()->findGerOfType(m_kind == 0 ? 0 : m_kind + 1, m_uid, m_id);
    if (!ger) return;
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypID());
    if (!t) return;
    // Set only after both lookups succeed, so isDrawn tells a filled card from a blank one.
    m_drawn = true;
    GerDisplay::showPicture(m_face, t->getGerFace());
    engine::log("getGerStar:%d,getGerQuality:%d", t->getGerStar(), ger->getGerQuality());
    // The star count comes from the shared template, the quality from this general's own record.
    GerDisplay::tint(m_quality, t->getGerStar(), ger->getGerQuality());
}

// An unknown skill id returns early and leaves the icon and its mark as they were.
void QZ_NodeBloodWarGerCard::setSkillIcon(int skillID) {
    BWSkillTemplate* skill = QZ_ManagerBloodWar::getInstance()->getBWSkillTemplateByID(skillID);
    if (!skill) return;
    GerDisplay::showPicture(m_skillIcon, skill->getPic().c_str());
    BloodWarView::show(m_skillMark, true);
}

void QZ_NodeBloodWarGerCard::onIconClick(engine::Ref*) {
    if (!m_click) return;
    // The popup gets m_type, not m_kind. It stays 0 until the owner calls setType, so a card whose
    // general lies elsewhere needs that call before the first tap.
    BloodWarView::showPopup(QZ_LayerBloodWarGerInfo::create(m_uid, m_type, m_id));
}
