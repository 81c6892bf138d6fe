/*
 * Draws a fighter's data on a card and turns a tap into a challenge or a look at the line-up.
 * init() retains the fighter, reads the layout, swaps the HP sprite for a progress bar and draws
 * the values once. Cards start in view mode; the owner calls setIsFight(true) after create() to
 * make one a fight card. A tap checks the card's fighter and the player's own record in the shared
 * war data, then sends a request, shows a message or does nothing.
 */
#include "Game/RedCliff/QZ_NodeWorldWarFighter.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_WorldWarTab.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_gerkills_unit.ccbi";
constexpr float kFirstPercent = 50.0f;
// Ranks above 3 by rank mod 6.
const char* const kCyclePictures[6] = {"car_ger/car_ger_12101.pvr.ccz", "car_ger/car_ger_11101.pvr.ccz",
                                       "car_ger/car_ger_12102.pvr.ccz", "car_ger/car_ger_13108.pvr.ccz",
                                       "car_ger/car_ger_14103.pvr.ccz", "car_ger/car_ger_11105.pvr.ccz"};

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
// True only while the time lies in the future; at zero seconds left the wait is over.
bool ahead(uint32_t time) { return QZ_WorldWarTab::secondsUntil(time) > 0; }
}  // namespace

QZ_NodeWorldWarFighter* QZ_NodeWorldWarFighter::create(QZ_FighterInfo* info) {
    auto* card = new QZ_NodeWorldWarFighter();
    return engine::autoreleasedIfInit(card, card->init(info));
}

QZ_NodeWorldWarFighter::~QZ_NodeWorldWarFighter() {
    engine::safeRelease(m_info);
    for (engine::LabelTTF* l : {m_pStopWarTime, m_pName, m_pRank, m_pComboNum, m_pFightPower}) engine::safeRelease(l);
    // The sprite left the node tree in init(), but its pointer is still held and has to be
    // released here. m_bar is not in the list because the card never retains it.
    engine::safeRelease(m_pHPPercent);
    engine::safeRelease(m_pSprite);
    engine::safeRelease(m_cellSize);
}

bool QZ_NodeWorldWarFighter::init(QZ_FighterInfo* info) {
    if (!QZ_LayerWindow::init()) return false;
    m_info = info;
    engine::safeRetain(m_info);
    m_isFight = false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The bar takes the sprite's place, filling from the left.
    if (m_pHPPercent) {
        // The bar is built from the sprite while that is still in place, so the removal must come
        // second.
        m_bar = Util::createBloodBar(m_pHPPercent);
        m_pHPPercent->removeFromParentAndCleanup(false);
        // A placeholder of 50 percent that remains only on a card without a fighter; drawCard
        // overwrites it otherwise.
        if (m_bar) m_bar->setPercentage(kFirstPercent);
    }
    if (m_info) drawCard();
    return true;
}

bool QZ_NodeWorldWarFighter::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pStopWarTime", engine::LabelTTF*, m_pStopWarTime);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pComboNum", engine::LabelTTF*, m_pComboNum);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pHPPercent", engine::Sprite*, m_pHPPercent);
    QZ_BIND_MEMBER("m_pSprite", engine::Sprite*, m_pSprite);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWorldWarFighter::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onFighterClick", QZ_NodeWorldWarFighter::onFighterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWorldWarFighter::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeWorldWarFighter::getNodeSize() const {
    return m_cellSize ? m_cellSize->getContentSize() : engine::Size::ZERO;
}

std::string QZ_NodeWorldWarFighter::pictureOfRank(uint32_t rank) {
    switch (rank) {
        case 0: return "";
        case 1: return "car_ger/car_ger_11520.pvr.ccz";
        case 2: return "car_ger/car_ger_11519.pvr.ccz";
        case 3: return "car_ger/car_ger_11514.pvr.ccz";
        default: return kCyclePictures[rank % 6];
    }
}

// Needs m_info, which init() checks. The waiting time is computed here once and does not count
// down by itself.
void QZ_NodeWorldWarFighter::drawCard() {
    setText(m_pName, m_info->name);
    setText(m_pRank, QZ_Format::fill("%d", m_info->getRank()));
    setText(m_pComboNum, QZ_Format::fill("%d", m_info->getComboTime()));
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(m_info->getFightPower(), power);
    setText(m_pFightPower, QZ_Format::fillKey("30000310", power));
    if (m_bar) m_bar->setPercentage(m_info->getHPPercent());
    setText(m_pStopWarTime, QZ_Format::fillKey("30000311", QZ_WorldWarTab::secondsUntil(m_info->getCanBeAtkTime())));
    std::string picture = pictureOfRank(m_info->getRank());
    // The sprite is loaded anew in place, so it keeps its position in the layout. Rank 0 has no
    // picture and skips this.
    if (m_pSprite && !picture.empty()) m_pSprite->initWithFile(picture);
}

void QZ_NodeWorldWarFighter::onFighterClick(engine::Ref*) {
    if (!m_info) return;
    QZ_FighterInfo* self = war()->getSelfInfo();
    // Decided by role id, not by m_isSelf, so the result does not depend on the caller having set
    // that flag.
    bool own = m_info->getRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    // On a view card the player's own card is ignored without a message; for others the player
    // needs a record of their own before the line-up is requested.
    if (!m_isFight) {
        if (own) return;
        if (self) war()->cs_alien_view_other(m_info->getRoleID());
        else toast("30000314");
        return;
    }
    // The order decides which message wins. The fighter's waiting time comes first, then the
    // missing own record, which must precede the next test because that one reads self. The own
    // card is ignored only after both waiting times, so tapping it during a wait still shows a
    // message. The remaining attempts are checked last, and only then is the fight requested.
    if (ahead(m_info->getCanBeAtkTime())) toast("30000315");
    else if (!self) toast("30000314");
    else if (ahead(self->getCanBeAtkTime())) toast("30000313");
    else if (own) return;
    else if (war()->getLeftTimes() == 0) toast("30000312");
    else war()->cs_alien_fight(m_info->getRoleID(), static_cast<uint16_t>(m_info->getRank() & 0xFFFF));
}
