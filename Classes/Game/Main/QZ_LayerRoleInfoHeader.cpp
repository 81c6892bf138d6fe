/*
 * Builds the role header from a layout and keeps it current as server messages arrive. The
 * constructor subscribes to a fixed list of message numbers; init then reads the layout, whose
 * nodes are bound through the assign hook, fills the labels and swaps two sprites for progress
 * bars. Later, onServerMsgRecv picks the fill and animate helpers by message number alone, and
 * these read the new values from the role singleton. Bound nodes are released in the destructor,
 * while the bars are held only by weak references and belong to the node tree, so they are tested
 * for null before use.
 */
#include "Game/Main/QZ_LayerRoleInfoHeader.h"

#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_LayerRoleDetail.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
// Durations of the bar movements. A plain gain in experience takes 0.4 + 0.2, and a level-up takes
// 0.4 + 0.1 + 0.1, so both end after 0.6.
constexpr float kBarPause = 0.4f;
constexpr float kBarMove = 0.2f;
constexpr float kBarStep = 0.1f;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }

// Labels that the layout did not bind stay null, so the fill helpers can run even when the layout
// is missing or incomplete.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

// Each number here has a case in onServerMsgRecv, and the two lists must change together: a number
// without a case falls into the default and redraws nothing.
const std::vector<uint16_t>& QZ_LayerRoleInfoHeader::registeredNumbers() {
    static const std::vector<uint16_t> kNumbers = {10114, 10109, 10111, 10112, 10106, 10107,
                                                   10108, 10113, 10110, 10186, 12504};
    return kNumbers;
}

// The scene is returned even when the header could not be created; it is then empty.
engine::Scene* QZ_LayerRoleInfoHeader::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_LayerRoleInfoHeader* header = create()) scene->addChild(header);
    return scene;
}

// The role registers first, so that its handlers have stored the new values when ours run.
QZ_LayerRoleInfoHeader::QZ_LayerRoleInfoHeader() {
    role();
    for (uint16_t number : registeredNumbers())
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerRoleInfoHeader::onServerMsgRecv), this);
}

QZ_LayerRoleInfoHeader::~QZ_LayerRoleInfoHeader() {
    unscheduleAllSelectors();
    engine::safeRelease(m_pHeadInfo);
    engine::safeRelease(m_pRoleName);
    engine::safeRelease(m_pRoleLevel);
    engine::safeRelease(m_pRoleEnergy);
    engine::safeRelease(m_pRoleExp);
    engine::safeRelease(m_pRoleVip);
    engine::safeRelease(m_pSpriteExp);
    engine::safeRelease(m_pSpriteEnergy);
    engine::safeRelease(m_pRoleTotalGold);
    engine::safeRelease(m_pRoleCoin);
    engine::safeRelease(m_pRoleReputation);
    engine::safeRelease(m_pPicSprite);
    QZ_RELEASE_MEMBER_ARRAY(m_pTalentSprite);
    engine::safeRelease(m_pLabelWorldExp);
    // The manager was given a raw pointer to this object for each number, so it must forget them
    // before the object is gone. The step is skipped once the socket client is no longer alive.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

bool QZ_LayerRoleInfoHeader::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    // Passing this as the owner makes the reader call the binding hooks, so the members are set
    // before the fills below use them. If nothing is read, init still succeeds with null members.
    if (engine::Node* root = reader->readNodeGraphFromFile(kLayout, this)) addChild(root);
    setZOrder(kZOrder);

    fillName();
    fillLevel();
    fillVip();
    fillGold();
    fillCoin();
    fillReputation();
    fillExpLabel();
    m_expBar = replaceWithBar(m_pSpriteExp, m_pRoleExp, expFill());
    fillEnergyLabel();
    // The conversion drops the fraction, so a sprite 48.7 high gives 48. Without the sprite the
    // height stays 0.
    if (m_pSpriteEnergy) setRoleHeaderHeight(static_cast<unsigned int>(m_pSpriteEnergy->getContentSize().height));
    m_energyBar = replaceWithBar(m_pSpriteEnergy, m_pRoleEnergy, energyFill());
    refreshTalentPc();
    refreshPic();
    fillWorldLevel();
    return true;
}

bool QZ_LayerRoleInfoHeader::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    // The strings must match the names in the layout. A member whose name is not found there stays
    // null, which the code using it has to allow for.
    QZ_BIND_MEMBER("headinfo", engine::Menu*, m_pHeadInfo);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("roleLevel", engine::LabelTTF*, m_pRoleLevel);
    QZ_BIND_MEMBER("roleEnergy", engine::LabelTTF*, m_pRoleEnergy);
    QZ_BIND_MEMBER("roleExp", engine::LabelTTF*, m_pRoleExp);
    QZ_BIND_MEMBER("roleVip", engine::LabelTTF*, m_pRoleVip);
    QZ_BIND_MEMBER("spriteExp", engine::Sprite*, m_pSpriteExp);
    QZ_BIND_MEMBER("spriteEnergy", engine::Sprite*, m_pSpriteEnergy);
    QZ_BIND_MEMBER("roletotalgold", engine::LabelTTF*, m_pRoleTotalGold);
    QZ_BIND_MEMBER("rolecoin", engine::LabelTTF*, m_pRoleCoin);
    QZ_BIND_MEMBER("rolereputation", engine::LabelTTF*, m_pRoleReputation);
    QZ_BIND_MEMBER("m_pPicSprite", engine::Sprite*, m_pPicSprite);
    QZ_BIND_MEMBER_ARRAY("m_pTalentSprite%d", engine::Sprite*, m_pTalentSprite, 0);
    QZ_BIND_MEMBER("m_pLabelWorldExp", engine::LabelTTF*, m_pLabelWorldExp);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRoleInfoHeader::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerRoleInfoHeader::onCommitClicked);
    QZ_BIND_MENU("onBuyEnergeClick", QZ_LayerRoleInfoHeader::onBuyEnergeClick);
    QZ_BIND_MENU("onChargeClick", QZ_LayerRoleInfoHeader::onChargeClick);
    QZ_BIND_MENU("onTalentClick", QZ_LayerRoleInfoHeader::onTalentClick);
    QZ_BIND_MENU("onPicClick", QZ_LayerRoleInfoHeader::onPicClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRoleInfoHeader::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerRoleInfoHeader::onNodeLoaded(engine::Node*, engine::NodeLoader*) { engine::log("onNodeLoaded succeed!"); }

// --- labels

void QZ_LayerRoleInfoHeader::fillName() { setText(m_pRoleName, role()->getName()); }

void QZ_LayerRoleInfoHeader::fillLevel() { setText(m_pRoleLevel, engine::formatString("%d", role()->getLevel())); }

void QZ_LayerRoleInfoHeader::fillVip() { setText(m_pRoleVip, engine::formatString("%d", role()->getVipLevel())); }

void QZ_LayerRoleInfoHeader::fillGold() {
    // The cast comes before the addition, so the sum is formed in 64 bits: 2000000000 and
    // 500000000 show as 2500000000.
    long long total = static_cast<long long>(role()->getGold()) + role()->getGoldBoune();
    setText(m_pRoleTotalGold, engine::formatString("%lld", total));
}

void QZ_LayerRoleInfoHeader::fillCoin() { setText(m_pRoleCoin, role()->getNumChangeShow(role()->getCoin())); }

void QZ_LayerRoleInfoHeader::fillReputation() {
    setText(m_pRoleReputation, engine::formatString("%d", role()->getReputation()));
}

// Experience within the level: e - lo of hi - lo, lo and hi the totals of the levels below and at.
void QZ_LayerRoleInfoHeader::fillExpLabel() {
    QZ_RoleData* r = role();
    long long lo = r->getExpByLevel(r->getLevel() - 1);
    long long hi = r->getExpByLevel(r->getLevel());
    long long e = static_cast<long long>(r->getEXP());
    // With level totals of 1000 and 1500 and 1200 experience, the label reads 200/500.
    setText(m_pRoleExp, engine::formatString("%lld/%lld", e - lo, hi - lo));
}

void QZ_LayerRoleInfoHeader::fillEnergyLabel() {
    setText(m_pRoleEnergy, engine::formatString("%hd/%d", static_cast<short>(role()->getEnergy()),
                                                static_cast<int>(role()->getEnergyMax())));
}

void QZ_LayerRoleInfoHeader::fillWorldLevel() {
    // The world level counts in ten-thousandths. Multiplying first keeps the digits that integer
    // division would lose: 2550 gives 255000 / 10000, shown as 25%, while dividing first would
    // give 0. The rest is cut, not rounded.
    unsigned percent = static_cast<unsigned>(role()->getWorldLevel()) * 100u / 10000u;
    setText(m_pLabelWorldExp, engine::formatString("%d%%", static_cast<int>(percent)));
}

float QZ_LayerRoleInfoHeader::expFill() const {
    QZ_RoleData* r = role();
    long long lo = r->getExpByLevel(r->getLevel() - 1);
    long long hi = r->getExpByLevel(r->getLevel());
    // Equal bounds would otherwise divide by zero and hand the bar a value that is not a usable
    // percentage.
    if (hi == lo) return 0.0f;
    long long e = static_cast<long long>(r->getEXP());
    // With bounds 1000 and 1500, 1200 experience gives 200 * 100 / 500 = 40.
    return static_cast<float>(static_cast<double>(e - lo) * 100.0 / static_cast<double>(hi - lo));
}

float QZ_LayerRoleInfoHeader::energyFill() const {
    QZ_RoleData* r = role();
    if (r->getEnergyMax() == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(r->getEnergy()) * 100.0 / r->getEnergyMax());
}

// --- bars

engine::ProgressTimer* QZ_LayerRoleInfoHeader::replaceWithBar(engine::Sprite* sprite, engine::LabelTTF* label,
                                                              float percentage) {
    // Null tells the caller that there is no bar; the weak reference then stays empty and later
    // animations are skipped.
    if (!sprite || !sprite->getParent()) return nullptr;
    // Removal drops the parent's reference, so this one keeps the sprite alive until the bar has
    // been created from it. The parent and placement are also read first, because a removed sprite
    // no longer has a parent.
    engine::RetainScope keep(sprite);
    engine::Node* parent = sprite->getParent();
    engine::Point position = sprite->getPosition();
    int z = sprite->getZOrder();
    float scaleX = sprite->getScaleX();
    sprite->removeFromParentAndCleanup(true);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar) return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    // A change rate of 1 across and 0 down varies only the width, and a midpoint x of 0 pins the
    // left edge: 40 percent shows the left two fifths at full height.
    bar->setMidpoint(engine::Point(0, 1));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPosition(position);
    parent->addChild(bar, z);
    bar->setPercentage(percentage);
    bar->setScaleX(scaleX);
    sprite->setScaleX(scaleX);
    // The bar is added after the label, so at an equal z order it would cover the text. The z
    // order only ranks children of one parent, hence the test.
    if (label && label->getParent() == parent) parent->reorderChild(label, z + 1);
    return bar;
}

// The label jumps to the new value at once, while the bar glides there from its present fill.
void QZ_LayerRoleInfoHeader::animateEnergy() {
    fillEnergyLabel();
    if (engine::ProgressTimer* bar = m_energyBar.get()) bar->runAction(engine::ProgressTo::create(kBarMove, energyFill()));
}

// The bar fills to the end of the old level, then from empty to the new fill.
void QZ_LayerRoleInfoHeader::animateExpNewLevel() {
    engine::ProgressTimer* bar = m_expBar.get();
    if (!bar) return;
    // The final fill is computed now, when the sequence is built, so the role must already hold
    // the new level and experience. A bar at 90 with a new fill of 20 runs 90, 100, 0, 20; gaining
    // several levels at once still makes a single pass.
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBarPause), engine::ProgressTo::create(kBarStep, 100.0f),
                                            engine::ProgressFromTo::create(kBarStep, 0.0f, expFill())));
}

void QZ_LayerRoleInfoHeader::sc_role_update_energy() {
    fillEnergyLabel();
    if (engine::ProgressTimer* bar = m_energyBar.get()) {
        // Ends any movement still under way, which would otherwise go on setting the percentage
        // alongside the new one.
        bar->stopAllActions();
        bar->runAction(engine::ProgressTo::create(kBarMove, energyFill()));
    }
}

// --- talent mark and picture

void QZ_LayerRoleInfoHeader::refreshTalentPc() {
    // Counts calls, including those that return below without changing a mark.
    ++m_talentRefreshes;
    QZ_MajestyData* majesty = QZ_MajestyData::getInstance();
    uint32_t id = majesty->getCurrentChooseId();
    int shown = 0;
    // Mark 0 stands for no chosen page, and positions 0 to 4 map to marks 1 to 5, so position 2
    // shows mark 3. Any other position leaves the marks as they were.
    if (id != 0) {
        int pos = majesty->getTalentPosById(id);
        if (pos < 0 || pos > 4) return;
        shown = pos + 1;
    }
    for (int i = 0; i < kTalentMarks; ++i)
        if (m_pTalentSprite[i]) m_pTalentSprite[i]->setVisible(i == shown);
}

// A path is tried as an image file, then as a loaded sprite frame; a title without a row, or a
// path that is neither, leaves the picture as it is.
void QZ_LayerRoleInfoHeader::refreshPic() {
    if (!m_pPicSprite) return;
    std::string path;
    int picId = engine::SettingsStore::getInstance()->getIntegerForKey("talentPicId");
    // A stored id other than 0 takes precedence over the title. If it yields an empty path, the
    // picture stays as it is; the title is not tried instead.
    if (picId != 0) {
        path = QZ_MajestyData::getInstance()->getPicById(picId);
    } else {
        QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(role()->getTitle());
        if (!title) return;
        path = role()->getSex() == 1 ? title->getMCardFrame() : title->getFCardFrame();
    }
    if (path.empty()) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path)) {
        m_pPicSprite->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
        return;
    }
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(path))
        m_pPicSprite->setDisplayFrame(frame);
}

// --- messages

void QZ_LayerRoleInfoHeader::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The data must point to a SocketResponse, as the cast is unchecked. Only the number is taken
    // from it.
    static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
        case 10106:
        case 10186:
            animateEnergy();
            break;
        // The level sets the bounds of the experience label and bar, so both are redrawn with it.
        // The energy is refreshed as well.
        case 10107:
            fillLevel();
            fillExpLabel();
            animateExpNewLevel();
            animateEnergy();
            break;
        case 10108: {
            fillExpLabel();
            engine::ProgressTimer* bar = m_expBar.get();
            if (!bar) break;
            // A bar standing above the new fill means that the experience passed into another
            // level, so it runs to the end and restarts: 90 to 20 wraps, 20 to 60 just moves. The
            // comparison uses the fill displayed at this moment, which may be partway through a
            // movement.
            if (bar->getPercentage() > expFill())
                animateExpNewLevel();
            else
                bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBarPause),
                                                        engine::ProgressTo::create(kBarMove, expFill())));
            break;
        }
        case 10109: fillCoin(); break;
        case 10110: fillReputation(); break;
        case 10111:
        case 10112: fillGold(); break;
        case 10113: fillVip(); break;
        case 10114: sc_role_update_energy(); break;
        case 12504: fillWorldLevel(); break;
        default: break;
    }
}

// --- buttons

void QZ_LayerRoleInfoHeader::onCommitClicked(engine::Ref*) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerRoleDetail* detail = QZ_LayerRoleDetail::create();
    // The window joins the running scene rather than this header, under a fixed tag by which it
    // can be found there.
    if (scene && detail) scene->addChild(detail, kRoleDetailZOrder, kRoleDetailTag);
}

void QZ_LayerRoleInfoHeader::onBuyEnergeClick(engine::Ref*) { role()->buyEenergy(); }

void QZ_LayerRoleInfoHeader::onChargeClick(engine::Ref*) { role()->goCharge(); }

// Gates both the talent screen and the picture changer. Reaching the limit is enough: with a limit
// of 20, level 20 passes.
bool QZ_LayerRoleInfoHeader::talentUnlocked() const {
    return static_cast<int>(role()->getLevel()) >= role()->getTalentLimit();
}

void QZ_LayerRoleInfoHeader::onTalentClick(engine::Ref*) {
    if (!talentUnlocked()) return;
    // Without a running main scene the click has no effect.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(4, 53, false);
}

// Opening the changer does not redraw the picture here; that takes a call to refreshPic.
void QZ_LayerRoleInfoHeader::onPicClick(engine::Ref*) {
    if (!talentUnlocked()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerChangePic* changer = QZ_LayerChangePic::create();
    if (scene && changer) scene->addChild(changer);
}
