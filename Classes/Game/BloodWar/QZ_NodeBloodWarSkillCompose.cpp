/*
 * Shows one general beside the skill bound to it, or an empty slot when the skill id is 0. init
 * stores both ids before the layout is read, and onResetWnd then looks the general up by uid and
 * the skill by id and paints each half. A tap on the general opens its info popup. A tap on the
 * skill tells the enclosing compose screen to drop the binding, then empties the row itself
 * without a full reset. The setters only store ids, so onResetWnd has to run before a new id
 * shows.
 */
#include "Game/BloodWar/QZ_NodeBloodWarSkillCompose.h"

#include "Common/QZ_TextMgr.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_LayerBloodWarCompose.h"
#include "Game/BloodWar/QZ_LayerBloodWarGerInfo.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using namespace BloodWarView;

QZ_NodeBloodWarSkillCompose* QZ_NodeBloodWarSkillCompose::create(uint64_t gerUID, uint16_t skillID) {
    auto* row = new QZ_NodeBloodWarSkillCompose();
    return engine::autoreleasedIfInit(row, row->init(gerUID, skillID));
}

QZ_NodeBloodWarSkillCompose::~QZ_NodeBloodWarSkillCompose() {
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_skillIcon);
    engine::safeRelease(m_skillNmae);
    engine::safeRelease(m_skillDesc);
    engine::safeRelease(m_skillLevel);
    engine::safeRelease(m_NdNone);
    engine::safeRelease(m_NDSkill);
    engine::safeRelease(m_gerICard);
    engine::safeRelease(m_touchMenu);
    engine::safeRelease(m_pQuallity);
    engine::safeRelease(m_skillQuality);
    engine::safeRelease(m_pCountry);
    QZ_RELEASE_MEMBER_ARRAY(m_country);
    QZ_RELEASE_MEMBER_ARRAY(m_star);
}

bool QZ_NodeBloodWarSkillCompose::init(uint64_t gerUID, uint16_t skillID) {
    if (!QZ_LayerWindow::init()) return false;
    m_uid = gerUID;
    m_skillID = skillID;
    QZ_LayoutFile::readInto(this, BloodWarIds::kComposeRowLayout, this);
    // Lets touches on the row's buttons also reach what lies under them, so the list can still be
    // dragged from there.
    if (m_touchMenu) m_touchMenu->setSwallowsTouches(false);
    onResetWnd();
    return true;
}

bool QZ_NodeBloodWarSkillCompose::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_skillIcon", engine::Sprite*, m_skillIcon);
    QZ_BIND_MEMBER("m_skillNmae", engine::LabelTTF*, m_skillNmae);
    QZ_BIND_MEMBER("m_skillDesc", engine::LabelTTF*, m_skillDesc);
    QZ_BIND_MEMBER("m_skillLevel", engine::LabelTTF*, m_skillLevel);
    QZ_BIND_MEMBER("m_NdNone", engine::Node*, m_NdNone);
    QZ_BIND_MEMBER("m_NDSkill", engine::Node*, m_NDSkill);
    QZ_BIND_MEMBER("m_gerICard", engine::Sprite*, m_gerICard);
    QZ_BIND_MEMBER("m_touchMenu", engine::Menu*, m_touchMenu);
    QZ_BIND_MEMBER("m_pQuallity", engine::Sprite*, m_pQuallity);
    QZ_BIND_MEMBER("skill_quality", engine::Sprite*, m_skillQuality);
    QZ_BIND_MEMBER("m_pCountry", engine::Sprite*, m_pCountry);
    QZ_BIND_MEMBER_ARRAY("m_country%d", engine::Node*, m_country, 0);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_star, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarSkillCompose::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onGerClick", QZ_NodeBloodWarSkillCompose::onGerClick);
    QZ_BIND_MENU("onSkillClick", QZ_NodeBloodWarSkillCompose::onSkillClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarSkillCompose::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                      const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeBloodWarSkillCompose::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeBloodWarSkillCompose::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Skill id 0 means no skill, so exactly one of the two nodes is visible. This is settled
    // before the lookups, so the empty slot is right even when the general is not found.
    show(m_NdNone, m_skillID == 0);
    show(m_NDSkill, m_skillID != 0);
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    bloodWarGerInfo* entry = war->findChoice(m_uid);
    // Without a choice entry for the uid neither half is painted, not even the skill, although its
    // id is known.
    if (!entry) return;
    bloodWarGerProperty* ger = entry->getProperty();
    if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypID())) {
        GerDisplay::showPicture(m_gerICard, t->getGerCard());
        // Kept in a field because the country marks in the skill half need it after this block has
        // ended. If the template is missing it keeps its last value, 0 on a new row.
        m_kingdom = t->getGerKingdom();
        // The result of tint only decides whether a line is logged; painting goes on either way.
        if (GerDisplay::tint(m_pQuallity, t->getGerStar(), ger->getGerQuality())) engine::log("ger Quality() pdc");
        // A general with 3 stars shows m_star[0] to m_star[2] and hides the other two; a count
        // above kStars simply shows all five.
        for (int i = 0; i < kStars; ++i) show(m_star[i], i < t->getGerStar());
        showKingdom(m_pCountry, m_kingdom);
    }
    BWSkillTemplate* skill = m_skillID ? war->getBWSkillTemplateByID(m_skillID) : nullptr;
    if (!skill) return;
    GerDisplay::showPicture(m_skillIcon, skill->getIcon().c_str());
    setText(m_skillNmae, skill->getSkillName());
    setText(m_skillDesc, skill->getDetails());
    // Despite the label's name, the number shown is the skill's quality, followed by the text of
    // the key.
    setText(m_skillLevel, std::to_string(skill->getQuality()) + QZ_TextMgr::getText("90000200"));
    // Kingdoms count from 1 and the marks from 0: kingdom 2 shows m_country[1] alone. Kingdom 0
    // gives -1, which matches no mark, so all four are hidden.
    for (int i = 0; i < kCountries; ++i) show(m_country[i], i == m_kingdom - 1);
    tintSkill(m_skillQuality, skill->getQuality());
}

void QZ_NodeBloodWarSkillCompose::onGerClick(engine::Ref*) {
    showPopup(QZ_LayerBloodWarGerInfo::create(m_uid, 1, 0));
}

void QZ_NodeBloodWarSkillCompose::onSkillClick(engine::Ref*) {
    // Also makes a second tap harmless, since the first one has set the id to 0.
    if (m_skillID == 0) return;
    // Must run before the id is cleared, because the screen is told which skill to unbind. A row
    // outside a compose screen skips this call and only empties itself.
    if (auto* compose = engine::findAncestor<QZ_LayerBloodWarCompose>(this)) compose->cancelSkill(m_uid, m_skillID);
    m_skillID = 0;
    // Switches the two nodes by hand, the same pair onResetWnd sets, so the general's half is not
    // looked up or painted again.
    show(m_NdNone, true);
    show(m_NDSkill, false);
    dirty();
}
