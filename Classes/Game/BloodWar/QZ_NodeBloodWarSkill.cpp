/*
 * Turns a skill id into a tappable icon. create runs init, which reads the layout with this node
 * as owner, so the binding hooks fill the sprites, the menu and the tap selector before onResetWnd
 * paints them from the skill table. From then on only the id and the click flag matter: a tap
 * reaches onIconClick, which opens the popup for that id.
 */
#include "Game/BloodWar/QZ_NodeBloodWarSkill.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_LayerBloodWarSkillInfo.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

QZ_NodeBloodWarSkill* QZ_NodeBloodWarSkill::create(uint16_t skillID) {
    auto* node = new QZ_NodeBloodWarSkill();
    return engine::autoreleasedIfInit(node, node->init(skillID));
}

QZ_NodeBloodWarSkill::~QZ_NodeBloodWarSkill() {
    engine::safeRelease(m_face);
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_pmenu);
    engine::safeRelease(m_quality);
}

bool QZ_NodeBloodWarSkill::init(uint16_t skillID) {
    if (!QZ_LayerWindow::init()) return false;
    m_skillID = skillID;
    QZ_LayoutFile::readInto(this, BloodWarIds::kSkillIconLayout, this);
    // One-by-one mode is what delivers touches through ccTouchBegan, one touch at a time.
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // The menu has a swallow flag of its own; left on, it would keep a drag that starts on the
    // icon from the screen below.
    if (m_pmenu) m_pmenu->setSwallowsTouches(false);
    onResetWnd();
    return true;
}

// Claims nothing: the touch goes on to the icon's menu and the screen under it.
bool QZ_NodeBloodWarSkill::ccTouchBegan(engine::Touch*, engine::Event*) { return false; }

bool QZ_NodeBloodWarSkill::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_face", engine::Sprite*, m_face);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    QZ_BIND_MEMBER("sprite_quality", engine::Sprite*, m_quality);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarSkill::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodeBloodWarSkill::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarSkill::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeBloodWarSkill::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

// Stops at the first thing missing. With an unknown id or a picture that does not load, both the
// face and the quality tint stay as they were.
void QZ_NodeBloodWarSkill::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BWSkillTemplate* skill = QZ_ManagerBloodWar::getInstance()->getBWSkillTemplateByID(m_skillID);
    if (!skill) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(skill->getIcon());
    if (!texture) return;
    if (m_face) m_face->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
    BloodWarView::tintSkill(m_quality, skill->getQuality());
}

void QZ_NodeBloodWarSkill::onIconClick(engine::Ref*) {
    // The flag is read at tap time, so setClick takes effect without a reset.
    if (m_click) BloodWarView::showPopup(QZ_LayerBloodWarSkillInfo::create(m_skillID));
}
