/*
 * Shows one skill on offer and reports a tap on it to whoever registered. init stores the id,
 * reads the layout so the icon and labels get bound, and paints them from the skill table. The
 * cell makes no choice itself: addCallBack stores a target and a method, and onSkillClick passes
 * that method the id.
 */
#include "Game/BloodWar/QZ_NodeBloodWarSkillSelect.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/General/GerDisplay.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

QZ_NodeBloodWarSkillSelect* QZ_NodeBloodWarSkillSelect::create(int skillID) {
    auto* node = new QZ_NodeBloodWarSkillSelect();
    return engine::autoreleasedIfInit(node, node->init(skillID));
}

QZ_NodeBloodWarSkillSelect::~QZ_NodeBloodWarSkillSelect() {
    engine::safeRelease(m_skillIcon);
    engine::safeRelease(m_skillNmae);
    engine::safeRelease(m_skillDesc);
}

bool QZ_NodeBloodWarSkillSelect::init(int skillID) {
    if (!QZ_LayerWindow::init()) return false;
    m_skillID = skillID;
    QZ_LayoutFile::readInto(this, BloodWarIds::kSkillSelectLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeBloodWarSkillSelect::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_skillIcon", engine::Sprite*, m_skillIcon);
    QZ_BIND_MEMBER("m_skillNmae", engine::LabelTTF*, m_skillNmae);
    QZ_BIND_MEMBER("m_skillDesc", engine::LabelTTF*, m_skillDesc);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarSkillSelect::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onSkillClick", QZ_NodeBloodWarSkillSelect::onSkillClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarSkillSelect::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const std::string&) {
    return nullptr;
}

void QZ_NodeBloodWarSkillSelect::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BWSkillTemplate* skill = QZ_ManagerBloodWar::getInstance()->getBWSkillTemplateByID(m_skillID);
    // An id without a table entry leaves the layout's own picture and texts in place; a tap would
    // still report that id.
    if (!skill) return;
    GerDisplay::showPicture(m_skillIcon, skill->getIcon().c_str());
    BloodWarView::setText(m_skillNmae, skill->getSkillName());
    BloodWarView::setText(m_skillDesc, skill->getDescription());
}

// Holds one pair only, so a later call replaces the earlier one, and a null in either place
// switches the tap off. The target is not retained and must outlive its registration here.
void QZ_NodeBloodWarSkillSelect::addCallBack(engine::Ref* target, Handler handler) {
    m_target = target;
    m_handler = handler;
}

void QZ_NodeBloodWarSkillSelect::onSkillClick(engine::Ref*) {
    // The method is called through a plain Ref pointer, so a handler declared in a subclass has to
    // be cast to Handler, and the target must really be of that subclass.
    if (m_target && m_handler) (m_target->*m_handler)(m_skillID);
}
