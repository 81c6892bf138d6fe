/*
 * Shows one skill in a popup, looked up by the id given to create. The id travels through init
 * into m_skillID, the layout file then binds the labels and the icon holder, and onResetWnd
 * fetches the template from QZ_ManagerBloodWar and fills them. Because the template is looked up
 * on each onResetWnd, running it again redraws the popup from the manager's current data. The
 * destructor releases the five bound nodes.
 */
#include "Game/BloodWar/QZ_LayerBloodWarSkillInfo.h"

#include "Common/QZ_TextMgr.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
// Country 3, for example, gives 90000206 + 3 = 90000209, the key of that country's text.
constexpr int kCountryKeyBase = 90000206;
}  // namespace

QZ_LayerBloodWarSkillInfo* QZ_LayerBloodWarSkillInfo::create(int skillID) {
    auto* popup = new QZ_LayerBloodWarSkillInfo();
    return engine::autoreleasedIfInit(popup, popup->init(skillID));
}

QZ_LayerBloodWarSkillInfo::~QZ_LayerBloodWarSkillInfo() {
    engine::safeRelease(m_icon);
    engine::safeRelease(m_nameLab);
    engine::safeRelease(m_levelLab);
    engine::safeRelease(m_countryLab);
    engine::safeRelease(m_descLab);
}

bool QZ_LayerBloodWarSkillInfo::init(int skillID) {
    if (!QZ_LayerWindow::init()) return false;
    // Must be set before onResetWnd below, which looks the template up by this id.
    m_skillID = skillID;
    // Reading the layout comes before onResetWnd because it binds the labels and icon holder that
    // are filled there.
    QZ_LayoutFile::readInto(this, BloodWarIds::kSkillInfoLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarSkillInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_icon", engine::Node*, m_icon);
    QZ_BIND_MEMBER("m_nameLab", engine::LabelTTF*, m_nameLab);
    QZ_BIND_MEMBER("m_levelLab", engine::LabelTTF*, m_levelLab);
    QZ_BIND_MEMBER("m_countryLab", engine::LabelTTF*, m_countryLab);
    QZ_BIND_MEMBER("m_descLab", engine::LabelTTF*, m_descLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarSkillInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerBloodWarSkillInfo::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarSkillInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerBloodWarSkillInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BWSkillTemplate* skill = QZ_ManagerBloodWar::getInstance()->getBWSkillTemplateByID(m_skillID);
    if (!skill) return;
    if (m_icon) {
        // Clears the sprite of an earlier pass, so repeated resets don't stack icons in the
        // holder. If the new sprite can't be created, the holder stays empty.
        m_icon->removeAllChildrenWithCleanup(true);
        if (engine::Sprite* icon = engine::Sprite::create(skill->getIcon())) m_icon->addChild(icon);
    }
    BloodWarView::setText(m_nameLab, skill->getSkillName());
    BloodWarView::setText(m_descLab, skill->getDetails());
    // The number comes first and the text of the key follows it directly, with no space added
    // here.
    BloodWarView::setText(m_levelLab, std::to_string(skill->getQuality()) + QZ_TextMgr::getText("90000200"));
    BloodWarView::setText(m_countryLab,
                          QZ_TextMgr::getText(engine::formatString("%08d", kCountryKeyBase + skill->getCountry())));
}

void QZ_LayerBloodWarSkillInfo::onCloseClicked(engine::Ref*) { popLayer(false); }
