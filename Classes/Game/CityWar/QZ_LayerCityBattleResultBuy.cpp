/*
 * Shows the attack and life buffs of one city and takes donations that raise them. init swaps two
 * layout sprites for progress bars, and onResetWnd fills bars and labels from the city detail and
 * its buff table row. A donation goes out from onAttackClicked; the reply writes the new level and
 * donation count into the detail and asks for a redraw. That detail is the object
 * QZ_LayerCityBattleResult works on, so both screens see the same numbers.
 */
#include "Game/CityWar/QZ_LayerCityBattleResultBuy.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using namespace CityBattleKit;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
constexpr float kWait = 20;
// The kind for donations made here. It differs from the 1 of QZ_LayerCityBattleResult, whose reply
// handler would otherwise push another buff screen on top of this one.
constexpr uint32_t kDonateBuff = 2;
}  // namespace

QZ_LayerCityBattleResultBuy* QZ_LayerCityBattleResultBuy::create(CB_CityDetail* detail) {
    auto* screen = new QZ_LayerCityBattleResultBuy();
    return engine::autoreleasedIfInit(screen, screen->init(detail));
}

QZ_LayerCityBattleResultBuy::QZ_LayerCityBattleResultBuy() {
    data();
    QZ_Replies::registerAll(this, {CityBattleMsg::kDonateReply}, callfuncND_selector(QZ_LayerCityBattleResultBuy::onServerMsgRecv));
}

QZ_LayerCityBattleResultBuy::~QZ_LayerCityBattleResultBuy() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_detail);
    // Releases the nodes the layout binding retained. The two bars are not in the list, as they
    // belong to the parent they were added to.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pLabelSilver, m_pPlayerNum, m_pLabelLeft, m_pLabelRight,
                                                               m_pPercentLeft, m_pPercentRight, m_pNodeBuild, m_pNodeHire})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleResultBuy::init(CB_CityDetail* detail) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_detail, detail);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Needs the sprites the layout has just bound. A missing sprite gives a null bar, which
    // onResetWnd skips.
    m_left = barInPlaceOf(m_pPercentLeft);
    m_right = barInPlaceOf(m_pPercentRight);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

// A bar growing upwards from the sprite, in its place (parent, position, z-order, scale), at 0 %.
engine::ProgressTimer* QZ_LayerCityBattleResultBuy::barInPlaceOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // A sprite without a parent has no place to take over, so there is no bar for it.
    if (!sprite || !sprite->getParent()) return nullptr;
    engine::Node* parent = sprite->getParent();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    bar->setType(engine::kProgressTimerTypeBar);
    // The midpoint at the lower edge fixes the bottom, and the change rate lets the height alone
    // vary with the percentage.
    bar->setMidpoint(engine::Point(0.5f, 0));
    bar->setBarChangeRate(engine::Point(0, 1));
    bar->setPosition(sprite->getPosition());
    bar->setScale(sprite->getScale());
    bar->setPercentage(0);
    // Parent, position and z-order are all taken before the sprite leaves the tree. The sprite
    // lives on as the bar's picture.
    int z = sprite->getZOrder();
    sprite->removeFromParentAndCleanup(false);
    parent->addChild(bar, z);
    return bar;
}

// Gives the donations still missing for the next level. The city id sets the factor: up to 19999
// it is 2, up to 29999 it is 3, above that 5. City 20001 at level 2 with 4 donations needs 3 * (2
// + 1) = 9 in total, so 5 are missing.
uint32_t QZ_LayerCityBattleResultBuy::donationsNeeded(uint32_t cityID, uint32_t level, uint32_t sum) {
    uint32_t factor = cityID <= 19999 ? 2 : cityID <= 29999 ? 3 : 5;
    uint32_t total = factor * (level + 1);
    engine::log("curnumber / totalnumber (%d/%d)", static_cast<int>(sum), static_cast<int>(total));
    // A sum at or above the total gives 1, so the unsigned subtraction cannot wrap around and the
    // label does not show 0.
    return sum < total ? total - sum : 1;
}

void QZ_LayerCityBattleResultBuy::onResetWnd() {
    show(m_pNodeHire, false);
    show(m_pNodeBuild, true);
    if (!m_detail) return;
    uint32_t level = m_detail->getBuffLevel();
    CB_BuffInfo* row = data()->getCityInfoByID(m_detail->getCityID());
    // The table holds the buff per level: 5 at level 3 gives 15 %. The cast comes before the
    // multiplication so that the product is formed in 64 bits. Without a row both buffs are 0.
    int64_t attack = row ? static_cast<int64_t>(row->getAttackBuff()) * level : 0;
    int64_t life = row ? static_cast<int64_t>(row->getLifeBuff()) * level : 0;
    setText(m_pLabelLeft, QZ_Format::fill("%d%%", attack));
    setText(m_pLabelRight, QZ_Format::fill("%d%%", life));
    // The same number drives the label and the bar, so a full bar stands for 100 %.
    if (m_left) m_left->setPercentage(static_cast<float>(attack));
    if (m_right) m_right->setPercentage(static_cast<float>(life));
    setText(m_pPlayerNum, QZ_Format::fill("%d", donationsNeeded(m_detail->getCityID(), level, m_detail->getSumTimes())));
    setText(m_pLabelSilver, QZ_Format::fill("%d", data()->getGuarderSilver()));
}

void QZ_LayerCityBattleResultBuy::onAttackClicked(engine::Ref*, unsigned int) {
    if (!m_detail) return;
    wait(kWait);
    // The new level is not assumed here; the display changes when the reply has brought it.
    data()->cs_family_city_donate(m_detail->getCityID(), kDonateBuff);
}

void QZ_LayerCityBattleResultBuy::onCloseClicked(engine::Ref*) { popLayer(false); }

// 15224: u32 city id, u32 kind, u8 result, then on 0 u32 buff level, u32 donations, u8, u32.
void QZ_LayerCityBattleResultBuy::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    uint32_t city = 0, kind = 0;
    uint8_t result = 0;
    r.u32(city);
    r.u32(kind);
    // The two values follow the result byte in this order, so the reads cannot be swapped. They
    // replace the old ones, which makes it harmless that QZ_LayerCityBattleResult stores them from
    // the same message too.
    if (r.u8(result) && result == 0 && m_detail) {
        r.readSet<uint32_t>(m_detail, &CB_CityDetail::setBuffLevel);
        r.readSet<uint32_t>(m_detail, &CB_CityDetail::setSumTimes);
    }
    // Runs after a refusal as well, which then redraws the unchanged values. The unwait for this
    // message is in QZ_LayerCityBattleResult::onDonateReply.
    dirty();
}

bool QZ_LayerCityBattleResultBuy::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelSilver", engine::LabelTTF*, m_pLabelSilver);
    QZ_BIND_MEMBER("m_pPlayerNum", engine::LabelTTF*, m_pPlayerNum);
    QZ_BIND_MEMBER("m_pLabelLeft", engine::LabelTTF*, m_pLabelLeft);
    QZ_BIND_MEMBER("m_pLabelRight", engine::LabelTTF*, m_pLabelRight);
    // Bound as plain nodes; barInPlaceOf checks whether they are sprites.
    QZ_BIND_MEMBER("m_pPercentLeft", engine::Node*, m_pPercentLeft);
    QZ_BIND_MEMBER("m_pPercentRight", engine::Node*, m_pPercentRight);
    QZ_BIND_MEMBER("m_pNodeBuild", engine::Node*, m_pNodeBuild);
    QZ_BIND_MEMBER("m_pNodeHire", engine::Node*, m_pNodeHire);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleResultBuy::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleResultBuy::onCloseClicked);
    return nullptr;
}

// The donation buttons are control buttons, while the close button is a menu item and resolves in
// the method above.
engine::SEL_ControlHandler QZ_LayerCityBattleResultBuy::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onAttackClicked", QZ_LayerCityBattleResultBuy::onAttackClicked);
    QZ_BIND_CONTROL("onLifeClicked", QZ_LayerCityBattleResultBuy::onLifeClicked);
    return nullptr;
}
