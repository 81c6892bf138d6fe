// QZ_LayerMain: the two icon trays, the icons' rules, the factory count-down and the special
// activity icon's frames.
#include <string>

#include "Common/SocketClient.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Main/MainRules.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailEnter.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace {
// The count-down shows whole seconds, so it is redrawn once a second.
constexpr float kTimeTickInterval = 1.0f;
constexpr const char* kReadyText = "可以领取!";

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
int level() { return role()->getLevel(); }

// Some armament of the factory's three lists has begun its production.
bool armamentBegun(QZ_FactorySystemData* factory) {
    // One begun armament in any list is enough, and the search stops there. Both factoryCountDown
    // and TimeTick ask this before they trust the finish time.
    for (int i = 0; i < QZ_FactorySystemData::kLists; ++i)
        for (engine::Ref* r : *factory->getArmamentList(i))
            if (static_cast<QZ_ArmamentConfig*>(r)->getIsBegin()) return true;
    return false;
}

engine::Node* imageOf(engine::MenuItemImage* item, bool selected) {
    return item ? (selected ? item->getSelectedImage() : item->getNormalImage()) : nullptr;
}
}  // namespace

engine::Node* QZ_LayerMain::getTrayContainer(int tray) const {
    // Trays are numbered 1 and 2; any other number gives null, as does a tray the layout does not
    // have, so callers test the result. The per-tray arrays start at 0 and are read with the
    // number less one.
    return tray == 1 ? m_nodes[kTrayEnhance] : tray == 2 ? m_nodes[kTrayWelware] : nullptr;
}

engine::MenuItemImage* QZ_LayerMain::getTrayToggle(int tray) const {
    return tray == 1 ? m_pMenuEnhance : tray == 2 ? m_pMenuWelware : nullptr;
}

// ---------------------------------------------------------------- set-up

// Each tray folds out from its toggle: its closed place is under the toggle (the toggle's anchor
// moved down by half its height, in the container's parent space), its open place the layout's.
// The screen starts with tray 2 open.
void QZ_LayerMain::setUpTrays() {
    for (int tray = 1; tray <= kTrays; ++tray) {
        // The arrays for frames and positions are indexed from 0, the trays from 1.
        int i = tray - 1;
        engine::MenuItemImage* toggle = getTrayToggle(tray);
        engine::Node* container = getTrayContainer(tray);
        if (toggle) {
            // Both frames are taken here, before setToggleImages runs, because that method
            // overwrites the frame of the normal image. Taken afterwards, the slot for the normal
            // frame could hold the selected one.
            for (bool selected : {false, true}) {
                engine::Node* image = imageOf(toggle, selected);
                engine::SpriteFrame* frame = image ? image->displayFrame() : nullptr;
                engine::SpriteFrame*& slot = selected ? m_toggleSelectedFrame[i] : m_toggleNormalFrame[i];
                // The new frame is retained before the old one is released. If the two are the
                // same object and the slot holds the last reference, the other order would free
                // the frame still needed.
                engine::safeRetain(frame);
                engine::safeRelease(slot);
                slot = frame;
            }
        }
        if (container) {
            m_trayOpenPos[i] = container->getPosition();
            // Without a toggle the closed place stays equal to the open one, and the tray then
            // just scales where it is.
            m_trayClosedPos[i] = m_trayOpenPos[i];
            if (toggle) {
                engine::Point world = toggle->convertToWorldSpace(toggle->getAnchorPointInPoints());
                // A toggle whose anchor lies at world height 120 and which is 80 high gives a
                // closed place at 80, its bottom edge if the anchor is in the middle.
                world.y -= toggle->getContentSize().height * 0.5f;
                engine::Node* space = container->getParent();
                // A node's position is measured in its parent's space, so the world point has to
                // be converted before the animations can use it.
                m_trayClosedPos[i] = space ? space->convertToNodeSpace(world) : world;
            }
        }
    }
    m_trayAnimating = false;
    // The icons are built while no tray has been hidden or opened yet. Their places depend on the
    // container's size and on their own visibility, not on whether the tray is shown.
    createIndexIcon();
    m_openTray = 2;
    // Both trays are hidden and tray 2 is shown again without an animation, so it keeps the place
    // and scale the layout gave it.
    for (int tray = 1; tray <= kTrays; ++tray)
        if (engine::Node* container = getTrayContainer(tray)) container->setVisible(false);
    setToggleImages();
    if (engine::Node* container = getTrayContainer(2)) container->setVisible(true);
}

// A toggle's normal image shows its selected frame while its tray is open.
void QZ_LayerMain::setToggleImages() {
    for (int tray = 1; tray <= kTrays; ++tray) {
        // Only the normal image is changed. When no tray is open, m_openTray is -1, matches
        // neither number, and both toggles get their normal frame back. A frame that could not be
        // taken in setUpTrays leaves the image alone.
        engine::Node* image = imageOf(getTrayToggle(tray), false);
        engine::SpriteFrame* frame = tray == m_openTray ? m_toggleSelectedFrame[tray - 1] : m_toggleNormalFrame[tray - 1];
        if (image && frame) image->setDisplayFrame(frame);
    }
}

void QZ_LayerMain::createIndexIcon() {
    ItemManager* items = ItemManager::getInstance();
    for (int tray = 1; tray <= kTrays; ++tray) {
        for (const IndexIconInfo& info : items->getIndexIconInfoVector(tray)) {
            std::string path = "ccbfiles/" + info.getIconRes();
            engine::LayoutReader* reader = engine::LayoutReader::create();
            // Keeps the reader alive until the end of this pass. The animation manager is fetched
            // from it further down, after the icon has been added.
            engine::RetainScope keep(reader);
            engine::Node* icon = reader->readNodeGraphFromFile(path, this);
            if (!icon) {
                engine::log("createIndexIcon fail for res=%s", path.c_str());
                // An icon whose layout cannot be read is left out, and the rest of the tray is
                // still built. Lookups by its id then give null, which the other methods accept.
                continue;
            }
            // The table id becomes the tag, and that is how getIndexIcon, sortIndexIcon and the
            // toggle dots find the icon again. Ids have to be unique across both trays, because
            // getIndexIcon takes the first match.
            icon->setTag(info.getId());
            if (engine::Node* container = getTrayContainer(tray)) container->addChild(icon);
            // Points to the member that keeps this icon's animation manager, or stays null for
            // icons whose animations are not used later.
            engine::LayoutAnimationManager** held = nullptr;
            switch (info.getId()) {
                case 9: held = &m_dailyAnimation; break;
                case 6:
                    held = &m_achievementAnimation;
                    setNodeVisible(kAchievementNum, false);
                    break;
                case 8:
                    held = &m_signAnimation;
                    // Asked for only while no sign data has come, so building the icons again does
                    // not repeat the request. OnClickSign ignores clicks until the data is there.
                    if (!QZ_SignData::getInstance()->getIsRecvInfo()) QZ_SignData::getInstance()->cs_sign_info();
                    break;
                case 16: held = &m_levelUpAnimation; break;
                default: break;
            }
            if (held) {
                engine::LayoutAnimationManager* manager = reader->getAnimationManager();
                // The manager must outlive the reader, so the layer takes its own reference. The
                // retain comes before the release in case the member already holds the same
                // manager.
                engine::safeRetain(manager);
                engine::safeRelease(*held);
                *held = manager;
            }
            // The state check finds the icon by its tag inside a container, so it has to come
            // after the tag is set and the icon added.
            checkIndexIconValidState(info.getId());
        }
    }
    // Laying out waits until every icon has been checked, as the checks may hide some.
    sortIndexIcon(1);
    sortIndexIcon(2);
}

// Visible icons in table order on a grid of five equal columns, rows 65 points apart from the top.
void QZ_LayerMain::sortIndexIcon(int tray) {
    engine::Node* container = getTrayContainer(tray);
    if (!container) return;
    const engine::Size& size = container->getContentSize();
    int n = 0;
    for (const IndexIconInfo& info : ItemManager::getInstance()->getIndexIconInfoVector(tray)) {
        engine::Node* icon = container->getChildByTag(info.getId());
        // Hidden icons take no place, so those after them move up. Whoever changes an icon's
        // visibility has to run this again, as refreshDots does, or the grid keeps a gap or an
        // overlap.
        if (!icon || !icon->isVisible()) continue;
        // n counts the visible icons placed so far. For n = 7 in a tray 500 wide the column is 7 %
        // 5 = 2, so x is 2.5 * 500 / 5 = 250; the row is 7 / 5 = 1 in whole numbers, so y is 1.5 *
        // 65 + 2 = 99.5 below the top.
        float x = ((n % kTrayColumns) + 0.5f) * size.width / static_cast<float>(kTrayColumns);
        float y = size.height - (((n / kTrayColumns) + 0.5f) * kTrayRowHeight + 2.0f);
        icon->setPosition(x, y);
        ++n;
    }
}

// ---------------------------------------------------------------- toggles

void QZ_LayerMain::OnClickEnhance(engine::Ref*) { toggleTray(1); }

void QZ_LayerMain::OnClickWalwere(engine::Ref*) { toggleTray(2); }

void QZ_LayerMain::toggleTray(int tray) {
    // Clicks on either toggle are dropped while an animation runs; the end callbacks clear the
    // flag.
    if (m_trayAnimating) return;
    m_trayAnimating = true;
    int other = tray == 1 ? 2 : 1;
    engine::Node* otherContainer = getTrayContainer(other);
    // At most one tray is open, so an open neighbour is closed along with the click. From the
    // start state, a click on toggle 1 closes tray 2 and opens tray 1; a second click finds tray 2
    // hidden and closes tray 1, which leaves none open.
    if (otherContainer && otherContainer->isVisible()) ShowIndexIconOpenCloseAnime(other, false);
    if (tray == m_openTray) {
        // -1 stands for no open tray. It matches no tray number, so the dots and toggle images
        // treat both as closed.
        m_openTray = -1;
        ShowIndexIconOpenCloseAnime(tray, false);
    } else {
        m_openTray = tray;
        ShowIndexIconOpenCloseAnime(tray, true);
        if (tray == 2)
            if (engine::Node* container = getTrayContainer(2)) container->setVisible(true);
    }
    // Comes after m_openTray has its new value, since both calls read it: the opened tray's toggle
    // loses its dot, and the closed one may gain one.
    updateIndexIconMenuWarningNode();
    setToggleImages();
}

// Opening grows the tray from its toggle in 0.3 s; closing shrinks it back. Without the tray the
// click ends at once, so the toggles never stay blocked.
void QZ_LayerMain::ShowIndexIconOpenCloseAnime(int tray, bool open) {
    engine::log("void QZ_LayerMain::ShowIndexIconOpenCloseAnime type=%d, bOpen=%d", tray, open ? 1 : 0);
    engine::Node* container = getTrayContainer(tray);
    if (!container) {
        m_trayAnimating = false;
        return;
    }
    int i = tray - 1;
    // A closed tray was hidden at the end of its last animation, so it has to be made visible
    // before it can be seen growing.
    container->setVisible(true);
    // Ends whatever the container was still running, so two animations do not pull at its place
    // and scale.
    container->stopAllActions();
    if (open) {
        // Place and scale are both set to the start values, so the result does not depend on where
        // an earlier animation left the tray.
        container->setPosition(m_trayClosedPos[i]);
        container->setScale(0.0f);
        // Moving and scaling run together, and the callback comes last in the sequence. The flag
        // that blocks the toggles therefore stays set until the tray has arrived.
        container->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kTrayAnimSeconds, m_trayOpenPos[i]),
                                  engine::ScaleTo::create(kTrayAnimSeconds, 1.0f)),
            engine::Show::create(), engine::CallFunc::create(this, callfunc_selector(QZ_LayerMain::IndexIconOpenAnimeEnd))));
    } else {
        container->setPosition(m_trayOpenPos[i]);
        container->setScale(1.0f);
        // The tray is hidden only after it has shrunk. toggleTray relies on that: it reads the
        // container's visibility to decide whether the other tray still needs closing.
        container->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kTrayAnimSeconds, m_trayClosedPos[i]),
                                  engine::ScaleTo::create(kTrayAnimSeconds, 0.0f)),
            engine::Hide::create(), engine::CallFunc::create(this, callfunc_selector(QZ_LayerMain::IndexIconCloseAnimeEnd))));
    }
}

void QZ_LayerMain::IndexIconOpenAnimeEnd() {
    engine::log("QZ_LayerMain::IndexIconOpenAnimeEnd");
    m_trayAnimating = false;
}

void QZ_LayerMain::IndexIconCloseAnimeEnd() {
    engine::log("QZ_LayerMain::IndexIconCloseAnimeEnd");
    m_trayAnimating = false;
}

// A closed tray's toggle shows a dot while one of its visible icons shows its own.
void QZ_LayerMain::updateIndexIconMenuWarningNode() {
    for (int tray = 1; tray <= kTrays; ++tray) {
        NodeMember dot = tray == 1 ? kEnhanceNum : kWelwareNum;
        if (!m_nodes[dot]) continue;
        bool shown = false;
        engine::Node* container = getTrayContainer(tray);
        // The toggle of an open tray shows no dot, because the icons' own dots can be seen then.
        if (tray != m_openTray && container) {
            for (const IndexIconInfo& info : ItemManager::getInstance()->getIndexIconInfoVector(tray)) {
                engine::Node* icon = container->getChildByTag(info.getId());
                engine::Node* warning = getIndexIconWarningNode(info.getId());
                // Both visibilities matter. A dot may still be set on an icon that has since been
                // hidden, and such an icon must not light the toggle.
                if (icon && icon->isVisible() && warning && warning->isVisible()) {
                    shown = true;
                    break;
                }
            }
        }
        m_nodes[dot]->setVisible(shown);
    }
}

// ---------------------------------------------------------------- icons

engine::Node* QZ_LayerMain::getIndexIconWarningNode(int iconID) const {
    // Maps an icon id to the dot that counts for its tray's toggle. An id without a case gives
    // null, and that icon never lights the toggle, so a new icon with a dot needs its case here as
    // well as in checkIndexIconValidState.
    switch (iconID) {
        case 1: return m_nodes[kFctSysEfc];
        case 3: return m_nodes[kExploreEffect];
        case 5: return m_nodes[kMissionEffect];
        case 6: return m_nodes[kAchievementNum];
        case 8: return m_nodes[kSignEfc];
        case 9: return m_nodes[kDailyNum];
        case 13: return m_nodes[kCoinNum];
        case 16: return m_nodes[kRewardLvUpNum];
        default: return nullptr;
    }
}

engine::Node* QZ_LayerMain::getIndexIcon(int iconID) const {
    for (int tray = 1; tray <= kTrays; ++tray)
        if (engine::Node* container = getTrayContainer(tray))
            if (engine::Node* icon = container->getChildByTag(iconID)) return icon;
    return nullptr;
}

void QZ_LayerMain::checkIndexIconValidState(int iconID) {
    engine::Node* icon = getIndexIcon(iconID);
    // An id that is in neither tray is skipped, so refreshDots can name its ids without knowing
    // what the table holds. The dots of such an icon are not touched either.
    if (!icon) return;
    QZ_RoleData* r = role();
    switch (iconID) {
        case 1: {
            QZ_FactorySystemData* factory = QZ_FactorySystemData::getInstance();
            // Level and VIP level must both reach their limits; falling short in either hides the
            // icon. The count-down is refreshed only for a visible icon.
            if (static_cast<uint32_t>(level()) < factory->getLevelLimit() || r->getVipLevel() < factory->getVipLimit()) {
                icon->setVisible(false);
            } else {
                icon->setVisible(true);
                factoryCountDown();
            }
            break;
        }
        case 2: icon->setVisible(level() >= r->getEvolutionLimit()); break;
        case 3:
            if (level() < r->getExploreLimit()) {
                icon->setVisible(false);
                if (QZ_MailEnter* mail = m_mailEnter.get()) mail->dirty();
            } else {
                icon->setVisible(true);
                setNodeVisible(kExploreEffect, ExploreManager::getInstance()->getDataLength() != 0);
            }
            break;
        case 4: icon->setVisible(level() >= r->getPreciousLimit()); break;
        case 5: {
            icon->setVisible(true);
            if (level() < r->getRoleTaskLimit()) {
                setNodeVisible(kMissionEffect, false);
                break;
            }
            QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
            bool reachable = false;
            if (QZ_ActiveData* active = tasks->getActiveInfo())
                if (active->getActiveId() != -1)
                    if (QZ_ActiveTemplete* chest = tasks->getActiveTemplateById(active->getActiveId()))
                        reachable = active->getActiveCompleteTimes() >= chest->getActiveTimes();
            // Either reason lights the dot: a task number above 0, or a chest whose required times
            // are met. With 60 completed and 60 required the chest counts, with 59 it does not.
            bool shown = tasks->getTaskNum() > 0 || reachable;
            setNodeVisible(kMissionEffect, shown);
            if (shown) markNumber(kTaskNum);
            break;
        }
        case 6:
            icon->setVisible(true);
            // Hidden first and then shown only if something can be claimed, so a reward already
            // taken does not leave its dot behind.
            setNodeVisible(kAchievementNum, false);
            if (MainRules::achievementClaimable()) setNodeVisible(kAchievementNum, true);
            break;
        case 8: {
            QZ_SignData* sign = QZ_SignData::getInstance();
            if (!sign->getIsOpen()) {
                icon->setVisible(false);
                break;
            }
            icon->setVisible(true);
            if (sign->getUnSignedDaysNum() != 0 || !sign->getIsTodaySign())
                setNodeVisible(kSignEfc, true);
            else if ((!sign->getIsLuxuryDraw() && sign->getIsTodayRecharge()) || sign->checkHaveLuxuryAddSign())
                break;
            else
                setNodeVisible(kSignEfc, false);
            break;
        }
        case 9:
        case 16:
            icon->setVisible(true);
            checkIndexIconDailyOrLvup();
            break;
        case 13: {
            icon->setVisible(true);
            // The cast keeps the difference signed. With a limit of 3 and 5 purchases made it is
            // -2 and the dots stay off, where an unsigned subtraction would wrap to a large
            // positive number.
            bool left = r->getNowBuyLimit(kBuyTimesCoin) - static_cast<int>(r->getCoinBuyTimes()) > 0;
            setNodeVisible(kCoinEfc, left);
            setNodeVisible(kCoinNum, left);
            break;
        }
        default: break;
    }
}

// The level-up and daily dots, from the daily list and the level reward rows.
void QZ_LayerMain::checkIndexIconDailyOrLvup() {
    // The manager is held once icon 16 has been built. If icon 9 is built earlier, its call leaves
    // here with both dots untouched, and the call for icon 16 then works out both.
    if (!m_levelUpAnimation) return;
    ItemManager* items = ItemManager::getInstance();
    setNodeVisible(kRewardLvUpNum, false);
    int pending = 0;
    for (engine::Ref* r : *items->getDailyArray()) {
        auto* daily = static_cast<DailyRewardValue*>(r);
        // Types 1 and 2 feed the daily dot at the end of the method; type 3 is the level reward,
        // which the rest of the loop deals with.
        if ((daily->getType() == 1 || daily->getType() == 2) && daily->getIsGet() == 0) ++pending;
        if (daily->getType() != 3) continue;
        if (daily->getIsGet() == 0) {
            m_levelUpAnimation->runAnimationsForSequenceNamed("full");
            if (const engine::LayoutSequence* full = m_levelUpAnimation->findSequence("full"))
                m_levelUpAnimation->setAutoPlaySequenceId(full->id);
            setNodeVisible(kRewardLvUpNum, true);
            // An untaken entry settles the dot by itself, so the reward rows need not be searched.
            continue;
        }
        bool shown = false;
        for (RewardTemplete* row : items->getLevelRewardArray()) {
            int rowLevel = row->getID();
            // The value is compared with the row's level as the mark already reached. With a value
            // of 10 and the role at level 25, a row for level 20 lights the dot, while rows for 10
            // and 30 do not. With a state of 2 it is enough that the level has reached the value,
            // whichever row is looked at.
            if ((rowLevel > daily->getValue() && rowLevel <= level()) ||
                (daily->getIsGet() == 2 && level() >= daily->getValue())) {
                shown = true;
                break;
            }
        }
        setNodeVisible(kRewardLvUpNum, shown);
    }
    if (m_labels[kRewardLvUpNumLabel]) m_labels[kRewardLvUpNumLabel]->setVisible(false);

    setNodeVisible(kDailyNum, false);
    // The guild reward counts only if its state is 1, its level is not 0 and a reward row exists
    // for that level, so a level without a row does not light the daily dot.
    bool guild = items->getDailyGuildState() == 1 && items->getDailyGuildLv() != 0 &&
                 ItemManager::findRewardTemplete(items->getGuildRewardArray(), items->getDailyGuildLv());
    if (guild || pending > 0) {
        setNodeVisible(kDailyNum, true);
        markNumber(kDailyNumLabel);
    }
}

// ---------------------------------------------------------------- factory count-down

void QZ_LayerMain::factoryCountDown() {
    engine::LabelTTF* label = m_labels[kLabelTime];
    // Label and dot start hidden, and each branch below shows what it needs. Leaving early is
    // therefore enough when the factory has not begun.
    if (label) label->setVisible(false);
    setNodeVisible(kFctSysEfc, false);
    QZ_FactorySystemData* factory = QZ_FactorySystemData::getInstance();
    if (!factory->getFactoryIsBegin() || !label) return;
    label->setVisible(true);
    if (!armamentBegun(factory)) {
        // The factory has begun but no armament has, so there is no finish time to count to, and a
        // tick left from an earlier production is stopped.
        unschedule(schedule_selector(QZ_LayerMain::TimeTick));
        return;
    }
    int64_t left = factory->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    if (left < 0) {
        label->setString(kReadyText);
        setNodeVisible(kFctSysEfc, true);
        return;
    }
    // Called once directly so the label is right at once; the first scheduled tick comes a full
    // interval later and the old text would stand until then.
    TimeTick(0);
    schedule(schedule_selector(QZ_LayerMain::TimeTick), kTimeTickInterval);
}

// Time left of the production as hours, minutes and seconds; "可以领取!" once it is past.
void QZ_LayerMain::TimeTick(float) {
    QZ_FactorySystemData* factory = QZ_FactorySystemData::getInstance();
    engine::LabelTTF* label = m_labels[kLabelTime];
    if (!factory->getFactoryIsBegin() || !label) return;
    // Leaves the text as it is when nothing is in production any more; the next factoryCountDown
    // stops the timer.
    if (!armamentBegun(factory)) return;
    int64_t left = factory->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    // With exactly 0 seconds left the label still shows 00:00:00, and the ready text follows on
    // the next tick. The timer is stopped here because the text no longer changes.
    if (left < 0) {
        label->setVisible(true);
        label->setString(kReadyText);
        unschedule(schedule_selector(QZ_LayerMain::TimeTick));
        return;
    }
    // 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and a rest of 5, shown as
    // 01:02:05. Hours are not wrapped into days, so a longer production just gets a larger first
    // number.
    label->setString(engine::formatString("%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                                          static_cast<long long>((left % 3600) / 60),
                                          static_cast<long long>((left % 3600) % 60)));
}

// ---------------------------------------------------------------- special activity frames

// Each picture is "sheet/.../frame". The sheet (the first picture's text before its first '/') is
// loaded; the normal frame is the first picture's text after its last '/', the selected frame the
// second picture without as many leading characters as the first one's part up to its last '/'.
// A picture without '/' keeps its layout frame, as does a second picture shorter than that cut;
// a frame the cache does not hold leaves its image unchanged.
void QZ_LayerMain::applySpecialIconFrames() {
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    if (events->getSpecialList()->empty() || !m_pSpecialActivityMenu) return;
    const std::string& normal = events->getSpecialIcon().first;
    const std::string& selected = events->getSpecialIcon().second;
    size_t last = normal.rfind('/');
    // Without a '/' there is neither a sheet nor a cut, and the arithmetic below must not run on
    // npos. Past this point the search for the first '/' always succeeds.
    if (last == std::string::npos) return;
    std::string sheet = normal.substr(0, normal.find('/'));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the lookups, which search only the cache. A picture that begins
    // with '/' gives an empty sheet name, and then nothing is loaded.
    if (!sheet.empty()) cache->addSpriteFramesWithFile(sheet);
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(normal.substr(last + 1)))
        m_pSpecialActivityMenu->setNormalSpriteFrame(frame);
    // For "act/icon/a.png" the last '/' is at 8, so the sheet is "act", the frame "a.png" and the
    // cut 9. "act/icon/b.png" then gives "b.png". Both pictures need a folder part of the same
    // length: "act/icons/b.png" would give "/b.png".
    size_t cut = last + 1;
    // The length test keeps substr in range, as it throws when the start lies beyond the end of
    // the string. The normal frame set above stays in place when the method leaves here.
    if (selected.find('/') == std::string::npos || selected.size() < cut) return;
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(selected.substr(cut)))
        m_pSpecialActivityMenu->setSelectedSpriteFrame(frame);
}
