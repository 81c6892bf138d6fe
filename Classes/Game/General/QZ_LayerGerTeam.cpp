/*
 * Shows the line-up page, with position cards, lieutenant slots and power labels of the main team
 * or one of two spare teams, and turns taps and drags into screens or move requests. onResetWnd
 * redraws it from the line-up data for m_shownTeam and ends in onRestShow, which draws the
 * lieutenant slots. A drag starts in ccTouchBegan, ccTouchEnded finds the target and sends the
 * request, and the reply comes to onServerMsgRecv. Source and target wait in m_SelItem and
 * m_nTagItem, because sc_ger_move_pos swaps the cards by them and not by the reply's fields.
 */
#include "Game/General/QZ_LayerGerTeam.h"

#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace lineup_ids;

namespace {

// listen registers and unregisters from this one table, so a number added here is covered both
// ways; it also needs a case in onServerMsgRecv.
constexpr uint16_t kReplies[] = {kMovePosReply, kLieuMovePosReply, kRefreshPower, kGerUpdate,
                                 kTalentInfoReply, kSpareSaveReply, kSpareViewReply};
// Slot node kinds of the lieutenant row.
constexpr uint8_t kAidGeneral = 10, kAidLocked = 11, kAidOpen = 12, kAidToUnlock = 13;
enum Switch { kToEquip, kToAssis, kToMajesty };

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

std::string labelText(engine::LabelTTF* label) { return label ? label->getString() : std::string(); }

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

int roleLevel() { return QZ_RoleData::getInstance()->getLevel(); }

void reportTutorialStep() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

}  // namespace

QZ_LayerGerTeam* QZ_LayerGerTeam::create(int mode) {
    QZ_LayerGerTeam* page = new QZ_LayerGerTeam();
    return engine::autoreleasedIfInit(page, page->init(mode));
}

QZ_LayerGerTeam::~QZ_LayerGerTeam() {
    // Comes first so that no reply can reach the page while its members are being released.
    listen(false);
    QZ_RELEASE_MEMBER_ARRAY(m_cards);
    engine::safeRelease(m_pTextAttackCount);
    engine::safeRelease(m_pTextSpareAttackCount);
    engine::safeRelease(m_pMenuSelectGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pTxtGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pTxtGerLv);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeAid);
    engine::safeRelease(m_pAddAttck);
    engine::safeRelease(m_pAddHp);
    engine::safeRelease(m_pLiTeamBuffInfo);
    engine::safeRelease(m_pTeamInfoNode);
    engine::safeRelease(m_pSpareTeamInfoNode);
    engine::safeRelease(m_pNodeMajestyEffect);
    engine::safeRelease(m_pNodeGerAssisEffect);
    engine::safeRelease(m_pLibox);
    engine::safeRelease(m_pMainTeamMenu);
    engine::safeRelease(m_pSpareTeam1Menu);
    engine::safeRelease(m_pSpareTeam2Menu);
    engine::safeRelease(m_animation);
}

bool QZ_LayerGerTeam::init(int mode) {
    if (!QZ_LayerWindow::init()) return false;
    m_mode = mode;
    QZ_LayoutFile::readInto(this, kTeamFrameLayout, this);
    QZ_LayoutFile::readInto(this, kTeamLayout, this, m_animation);
    if (m_animation) m_animation->runAnimationsForSequenceNamed(kOpenTimeline);
    m_full = true;
    setZOrder(kMenuZOrder);
    for (engine::MenuItemImage* tab : {m_pMainTeamMenu, m_pSpareTeam1Menu, m_pSpareTeam2Menu})
        if (tab) tab->setZoomOnTouchDown(false);
    selectTab(0);
    listen(true);
    onResetWnd();
    const char* key = lockTextForLevel(roleLevel());
    // From level 25 on lockTextForLevel returns a single space, which is shown as it is; anything
    // else is a text key and is looked up. Level 12, for instance, gives the text of 10000167.
    // This runs once, so a level gained while the page is open does not change the text.
    const std::string lock = *key == ' ' ? std::string(key) : QZ_TextMgr::getText(key);
    for (engine::LabelTTF* label : m_pLock) setText(label, lock);
    return true;
}

void QZ_LayerGerTeam::listen(bool on) {
    if (!on && !SocketClient::isAlive()) return;
    SocketManager* sockets = SocketManager::getInstance();
    for (uint16_t number : kReplies) {
        if (on) sockets->registerResponseObject(number, callfuncND_selector(QZ_LayerGerTeam::onServerMsgRecv), this);
        else sockets->unregisterResponseObject(number, this);
    }
}

bool QZ_LayerGerTeam::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_attackCount", engine::LabelTTF*, m_pTextAttackCount);
    QZ_BIND_MEMBER("text_spareAttackCount", engine::LabelTTF*, m_pTextSpareAttackCount);
    QZ_BIND_MEMBER("menu_SelectGer", engine::Menu*, m_pMenuSelectGer);
    QZ_BIND_MEMBER_ARRAY("ger%d", engine::Node*, m_pGer, 1);
    QZ_BIND_MEMBER_ARRAY("txt_ger%d", engine::LabelTTF*, m_pTxtGer, 1);
    QZ_BIND_MEMBER_ARRAY("txt_gerlv%d", engine::LabelTTF*, m_pTxtGerLv, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::MenuItemImage*, m_pItem, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLock%d", engine::LabelTTF*, m_pLock, 0);
    QZ_BIND_MEMBER_ARRAY("m_pNodeAid%d", engine::Node*, m_pNodeAid, 0);
    QZ_BIND_MEMBER("m_pAddAttck", engine::LabelTTF*, m_pAddAttck);
    QZ_BIND_MEMBER("m_pAddHp", engine::LabelTTF*, m_pAddHp);
    QZ_BIND_MEMBER("m_pLiTeamBuffInfo", engine::Node*, m_pLiTeamBuffInfo);
    QZ_BIND_MEMBER("m_pTeamInfoNode", engine::Node*, m_pTeamInfoNode);
    QZ_BIND_MEMBER("m_pSpareTeamInfoNode", engine::Node*, m_pSpareTeamInfoNode);
    QZ_BIND_MEMBER("m_pNodeMajestyEffect", engine::Node*, m_pNodeMajestyEffect);
    QZ_BIND_MEMBER("m_pNodeGerAssisEffect", engine::Node*, m_pNodeGerAssisEffect);
    QZ_BIND_MEMBER("m_pLibox", engine::Node*, m_pLibox);
    QZ_BIND_MEMBER("m_pMainTeamMenu", engine::MenuItemImage*, m_pMainTeamMenu);
    QZ_BIND_MEMBER("m_pSpareTeam1Menu", engine::MenuItemImage*, m_pSpareTeam1Menu);
    QZ_BIND_MEMBER("m_pSpareTeam2Menu", engine::MenuItemImage*, m_pSpareTeam2Menu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerTeam::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("ger1Change", QZ_LayerGerTeam::onGer1ChangeClick);
    QZ_BIND_MENU("ger2Change", QZ_LayerGerTeam::onGer2ChangeClick);
    QZ_BIND_MENU("ger3Change", QZ_LayerGerTeam::onGer3ChangeClick);
    QZ_BIND_MENU("ger4Change", QZ_LayerGerTeam::onGer4ChangeClick);
    QZ_BIND_MENU("ger5Change", QZ_LayerGerTeam::onGer5ChangeClick);
    QZ_BIND_MENU("ger6Change", QZ_LayerGerTeam::onGer6ChangeClick);
    QZ_BIND_MENU("onGerClicked", QZ_LayerGerTeam::onGerClicked);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerGerTeam::onDetailClicked);
    QZ_BIND_MENU("onQualityClicked", QZ_LayerGerTeam::onQualityClicked);
    QZ_BIND_MENU("onLevelClicked", QZ_LayerGerTeam::onLevelClicked);
    QZ_BIND_MENU("onEquipClicked2", QZ_LayerGerTeam::onEquipClicked2);
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGerTeam::onCloseClicked);
    QZ_BIND_MENU("onClickMajesty", QZ_LayerGerTeam::onClickMajesty);
    QZ_BIND_MENU("onClickGerAssistant", QZ_LayerGerTeam::onClickGerAssistant);
    QZ_BIND_MENU("onMainTeamClick", QZ_LayerGerTeam::onMainTeamClick);
    QZ_BIND_MENU("onSpareTeam1Click", QZ_LayerGerTeam::onSpareTeam1Click);
    QZ_BIND_MENU("onSpareTeam2Click", QZ_LayerGerTeam::onSpareTeam2Click);
    QZ_BIND_MENU("onCoverSpareTeamClick", QZ_LayerGerTeam::onCoverSpareTeamClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerTeam::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The thresholds are exclusive upper bounds: level 4 gets the first key, 5 the second, 15 the
// third and 25 the blank. init tells the blank from a key by its first character, so a key must
// not begin with a space.
const char* QZ_LayerGerTeam::lockTextForLevel(int level) {
    if (level < 5) return "10000168";
    if (level < 15) return "10000167";
    if (level < 25) return "10000166";
    return " ";
}

std::string QZ_LayerGerTeam::formatBonus(int sum) { return equip_view::bonusText(kBonusFormat, sum); }

// ---------------------------------------------------------------- drawing

void QZ_LayerGerTeam::dropCard(int i) {
    if (!m_cards[i]) return;
    // The page's own reference keeps the card alive through removeFromParent; the release after it
    // may be the last.
    m_cards[i]->removeFromParent();
    engine::safeRelease(m_cards[i]);
}

// The card becomes a sibling of its anchor, not a child, so anchor positions can be used directly
// as card positions, here and in moveCardTo. Without a card or an anchor that has a parent,
// nothing is stored and the position goes without a card.
void QZ_LayerGerTeam::placeCard(int i, QZ_NodeGerCard* card) {
    engine::Node* anchor = m_pGer[i];
    if (!card || !anchor || !anchor->getParent()) return;
    card->setPosition(anchor->getPosition());
    card->setScale(kCardScale);
    card->setAnchorPoint(engine::Point(0, 0));
    anchor->getParent()->addChild(card, 0);
    // Taken for m_cards, so that the card outlives its removal from the parent; dropCard and the
    // destructor give it back.
    card->retain();
    m_cards[i] = card;
}

void QZ_LayerGerTeam::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    const bool main = m_shownTeam == 0;
    m_gerCount = 0;
    m_fightPower = 0;
    show(m_pTeamInfoNode, main);
    show(m_pSpareTeamInfoNode, !main);
    if (m_mode == 1)
        for (int i = 0; i < kPositions; ++i) {
            setText(m_pTxtGer[i], "");
            setText(m_pTxtGerLv[i], "");
        }
    const int level = roleLevel();
    show(m_pNodeMajestyEffect, level >= QZ_RoleData::getInstance()->getTalentLimit());
    const GerAssisPosData* assis = team->getAssisPosData(0);
    // Without assistant data the effect is shown, the same reading as in onClickGerAssistant,
    // where a missing record does not lock the button.
    show(m_pNodeGerAssisEffect, !(assis && level < assis->getLockLevel()));
    // Shown teams 1 and 2 are entries 0 and 1 of the spare data, hence the minus 1; cs_spare_view
    // and cs_spare_save take the 1-based number instead.
    SpareTeamStruct* spare = main ? nullptr : team->getSpareTeam(m_shownTeam - 1);
    for (int i = 0; i < kPositions; ++i) {
        show(m_pLock[i], true);
        GerData* ger = main ? team->getTeamPos(i)->getGer() : (spare ? spare->getGer(i) : nullptr);
        // Done before the empty check, so that a position whose general has left loses its old
        // card too.
        dropCard(i);
        if (!ger) continue;
        ++m_gerCount;
        m_fightPower += ger->getGerFightPower();
        placeCard(i, QZ_NodeGerCard::create(static_cast<long long>(ger->getGerID())));
        if (m_mode == 1) {
            char name[QZ_GerManager::kNameBytes + 1] = {};
            gers->getGerRealNameNoSpace(name, ger->getGerID());
            setText(m_pTxtGer[i], name);
            setText(m_pTxtGerLv[i], std::to_string(ger->getGerLevel()));
        }
        show(m_pLock[i], false);
    }
    std::string power;
    if (main) {
        team->formatFightPower(team->getFightPower(), power);
        setText(m_pTextAttackCount, power);
    } else {
        team->formatFightPower(team->getSpareTeamFightPower(static_cast<unsigned char>(m_shownTeam - 1)), power);
        setText(m_pTextSpareAttackCount, power);
    }
    setTouchEnabled(true);
    // The menu takes no touches itself: the page tests the menu's items in itemForTouch, so that
    // one touch can become either a tap or a drag.
    if (m_pMenuSelectGer) m_pMenuSelectGer->setTouchEnabled(false);
    // At the limit the empty positions keep the lock text left by the loop above; below it all
    // locks are hidden, because an empty position can still be filled. With a limit of 4 and 4
    // generals, the other positions stay locked.
    m_full = m_gerCount >= team->getLimitGer();
    for (int i = 0; i < kPositions; ++i) {
        if (m_full) show(m_pItem[i], false);
        else show(m_pLock[i], false);
    }
    onRestShow();
}

void QZ_LayerGerTeam::onRestShow() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    if (m_shownTeam != 0) {
        SpareTeamStruct* spare = team->getSpareTeam(m_shownTeam - 1);
        for (int i = 0; i < kLieutenants; ++i) {
            if (!m_pNodeAid[i]) continue;
            GerData* ger = spare ? spare->getLieutenant(i) : nullptr;
            QZ_NodeGerAid* node = ger ? QZ_NodeGerAid::create(ger->getGerID(), kAidGeneral, false)
                                      : QZ_NodeGerAid::create(0, kAidOpen, false);
            if (!node) continue;
            node->setIndex(static_cast<uint8_t>(i));
            m_pNodeAid[i]->addChild(node);
        }
        show(m_pLiTeamBuffInfo, false);
        return;
    }
    const int level = roleLevel();
    int attack = 0, hp = 0;
    for (int i = 0; i < kLieutenants; ++i) {
        if (!m_pNodeAid[i]) continue;
        // Slots are redrawn in place, and the touch code takes child 0 as the slot's node, so the
        // old node has to go first.
        m_pNodeAid[i]->removeAllChildren();
        LieutenantData* lieu = team->getLieutenantData(i);
        if (!lieu) continue;
        GerData* ger = lieu->getGer();
        QZ_NodeGerAid* node = nullptr;
        // The first match wins, and the first argument changes meaning with the kind: lock level,
        // 0, reputation price or general id. At level 20 a slot with lock level 30 is drawn locked
        // and carries 30, whatever else its record holds. An empty slot that is not yet unlocked
        // carries its price.
        if (level < lieu->getLockLevel()) node = QZ_NodeGerAid::create(lieu->getLockLevel(), kAidLocked, false);
        else if (!ger && lieu->getIsUlock() == 1) node = QZ_NodeGerAid::create(0, kAidOpen, false);
        else if (!ger)
            node = QZ_NodeGerAid::create(static_cast<unsigned long long>(static_cast<int64_t>(lieu->getReputation())),
                                         kAidToUnlock, false);
        else node = QZ_NodeGerAid::create(ger->getGerID(), kAidGeneral, false);
        if (!node) continue;
        node->setIndex(static_cast<uint8_t>(i));
        m_pNodeAid[i]->addChild(node);
        if (node->getType() != kAidGeneral) continue;
        node->setActive(lieu->isActive());
        // The node's own menu is switched off so that the page gets the touch and can drag;
        // ccTouchEnded passes a plain tap on through onIconClick.
        node->setMenuTouch(false);
        m_aidSize = node->getNodeSize();
    }
    equip_view::lieutenantSums(level, attack, hp);
    setText(m_pAddAttck, formatBonus(attack));
    setText(m_pAddHp, formatBonus(hp));
    show(m_pLiTeamBuffInfo, true);
}

// ---------------------------------------------------------------- taps and switches

void QZ_LayerGerTeam::check_posAndChangeCand(int position) {
    if (position < 0 || position >= kPositions) return;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    GerData* ger = team->getTeamPos(position)->getGer();
    // An empty position does nothing once the line-up is at its limit; below it the candidate list
    // opens for that position. A filled one becomes the current general and leads to the equipment
    // screen.
    if (m_gerCount >= team->getLimitGer() && !ger) return;
    if (!ger) {
        onEnterNodeGerList(m_mode, position, 0);
        return;
    }
    team->setNowGer(ger->getGerID());
    onEquipClicked2(nullptr);
}

void QZ_LayerGerTeam::onEnterNodeGerList(int layerType, int position, int type) {
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(layerType, position, type)) pushLayer(list, true);
}

// The screens are entered through the command menu that holds this page, so a page shown outside
// such a menu does nothing here.
void QZ_LayerGerTeam::toCommand(int which) {
    QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this);
    if (!menu) return;
    switch (which) {
        case kToEquip: menu->enterGerEquip(); break;
        case kToAssis: menu->enterGerAssis(); break;
        default: menu->enterMajesty(); break;
    }
}

void QZ_LayerGerTeam::tapPosition(int position) { check_posAndChangeCand(position); }
// The layout numbers the positions from 1, the code from 0: ger1Change is position 0 and
// ger6Change is position 5.
void QZ_LayerGerTeam::onGer1ChangeClick(engine::Ref*) { tapPosition(0); }
void QZ_LayerGerTeam::onGer2ChangeClick(engine::Ref*) { tapPosition(1); }
void QZ_LayerGerTeam::onGer3ChangeClick(engine::Ref*) { tapPosition(2); }
void QZ_LayerGerTeam::onGer4ChangeClick(engine::Ref*) { tapPosition(3); }
void QZ_LayerGerTeam::onGer5ChangeClick(engine::Ref*) { tapPosition(4); }
void QZ_LayerGerTeam::onGer6ChangeClick(engine::Ref*) { tapPosition(5); }

// The general of the line-up's current position; 0 when none is current or it is empty (the
// buttons that act on it then do nothing).
uint64_t QZ_LayerGerTeam::currentGer() {
    TeamDataStruct* record = QZ_TeamData::getInstance()->getTeamPos(QZ_TeamData::getInstance()->getCurIndex());
    return record && record->getGer() ? record->getGer()->getGerID() : 0;
}

void QZ_LayerGerTeam::onGerClicked(engine::Ref*) {
    const int position = QZ_TeamData::getInstance()->getCurIndex();
    if (position < 0 || position >= kPositions) return;
    reportTutorialStep();
    onEnterNodeGerList(m_mode, position, 0);
}

void QZ_LayerGerTeam::onDetailClicked(engine::Ref*) {
    const uint64_t id = currentGer();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!id || !scene) return;
    if (QZ_LayerGerDetail* detail = QZ_LayerGerDetail::createWithGerID(static_cast<long long>(id), 0))
        scene->addChild(detail, 4);
}

void QZ_LayerGerTeam::onQualityClicked(engine::Ref*) {
    const uint64_t id = currentGer();
    if (!id) return;
    if (QZ_LayerGerEnhance* enhance = QZ_LayerGerEnhance::create(1, id)) pushLayer(enhance, true);
}

void QZ_LayerGerTeam::onLevelClicked(engine::Ref*) {
    const uint64_t id = currentGer();
    if (!id) return;
    QZ_LayerGerUpdate* update = QZ_LayerGerUpdate::create(id);
    if (!update) return;
    // Reported only once the screen exists, so a failed creation does not complete a tutorial
    // step.
    reportTutorialStep();
    pushLayer(update, true);
}

void QZ_LayerGerTeam::onEquipClicked2(engine::Ref*) {
    reportTutorialStep();
    toCommand(kToEquip);
}

void QZ_LayerGerTeam::onCloseClicked(engine::Ref*) { toCommand(kToEquip); }

void QZ_LayerGerTeam::onClickMajesty(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (roleLevel() < QZ_RoleData::getInstance()->getTalentLimit()) {
        message->showMessage(QZ_TextMgr::getText(kTalentLockedText).c_str());
        return;
    }
    QZ_MajestyData::getInstance()->cs_talent_info();  // shows the 5 s wait mask itself
}

void QZ_LayerGerTeam::onClickGerAssistant(engine::Ref*) {
    const GerAssisPosData* assis = QZ_TeamData::getInstance()->getAssisPosData(0);
    if (assis && roleLevel() < assis->getLockLevel()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(kAssisLockedText, int(assis->getLockLevel())).c_str());
        return;
    }
    toCommand(kToAssis);
}

void QZ_LayerGerTeam::selectTab(int team) {
    engine::MenuItemImage* tabs[] = {m_pMainTeamMenu, m_pSpareTeam1Menu, m_pSpareTeam2Menu};
    for (int i = 0; i < 3; ++i) {
        if (!tabs[i]) continue;
        if (i == team) tabs[i]->selected();
        else tabs[i]->unselected();
    }
}

void QZ_LayerGerTeam::onMainTeamClick(engine::Ref*) {
    m_shownTeam = 0;
    selectTab(0);
    // The main line-up is already at hand, so its redraw is asked for at once; the spare tabs
    // leave that to their reply.
    dirty();
}

void QZ_LayerGerTeam::onSpareTeam1Click(engine::Ref*) {
    // Changed before the reply comes, so that the redraw it triggers draws this team; from here on
    // ccTouchBegan also refuses drags.
    m_shownTeam = 1;
    selectTab(1);
    QZ_TeamData::getInstance()->cs_spare_view(1);
}

void QZ_LayerGerTeam::onSpareTeam2Click(engine::Ref*) {
    m_shownTeam = 2;
    selectTab(2);
    QZ_TeamData::getInstance()->cs_spare_view(2);
}

void QZ_LayerGerTeam::onCoverSpareTeamClick(engine::Ref*) {
    // On the main tab there is no spare team to write to, so nothing is sent. A good answer makes
    // onServerMsgRecv ask for the team again, which leads to the redraw.
    if (m_shownTeam == 1 || m_shownTeam == 2) QZ_TeamData::getInstance()->cs_spare_save(static_cast<unsigned char>(m_shownTeam));
}

// ---------------------------------------------------------------- messages

void QZ_LayerGerTeam::cs_ger_move_pos(unsigned char from, unsigned char to) {
    QZ_TeamData::getInstance()->cs_ger_move_pos(from, to);
}

void QZ_LayerGerTeam::sc_talent_info() {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // The switch runs as an action of the menu, not inside this reply handler, which still has to
    // return through the page.
    if (QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this))
        menu->runAction(engine::CallFunc::create(menu, callfunc_selector(QZ_LayerGerCommand::enterMajesty)));
}

// Messages: 10410 u8 result (1 moved), u8 from, u8 to; 17202 u8 result (0 ok), then u8 spare index
// 1-2 when 0; the others are read by the line-up data and only redraw here.
void QZ_LayerGerTeam::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    // Keeps the page alive to the end of the handler, even if something called from a case drops
    // it.
    engine::RetainScope keep(this);
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    ReplyReader reader(b);
    switch (number) {
        case kMovePosReply: {
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            // Starts at 0, so an answer cut before the result byte takes the refusal branch.
            uint8_t result = 0;
            if (reader.u8(result) && result == kMoveDone) {
                sc_ger_move_pos();
            } else {
                // Refused or cut: the records did not change; draw them again.
                m_SelItem = m_nTagItem = -1;
                // Also takes the dragged card back, since ccTouchEnded has already sent it towards
                // the target.
                onResetWnd();
            }
            break;
        }
        case kLieuMovePosReply: onRestShow(); break;
        case kRefreshPower:
        case kGerUpdate: {
            QZ_TeamData* team = QZ_TeamData::getInstance();
            std::string power;
            team->formatFightPower(team->getFightPower(), power);
            setText(m_pTextAttackCount, power);
            break;
        }
        case kTalentInfoReply: sc_talent_info(); break;
        case kSpareSaveReply: {
            // Here 0 is the good answer, unlike in the move reply, so the result starts at 1 and a
            // cut message asks for nothing.
            uint8_t result = 1, index = 0;
            if (reader.u8(result) && result == 0 && reader.u8(index) && (index == 1 || index == 2))
                QZ_TeamData::getInstance()->cs_spare_view(index);
            break;
        }
        case kSpareViewReply: dirty(); break;
        default: break;
    }
}

void QZ_LayerGerTeam::moveCardTo(QZ_NodeGerCard* card, int anchor) {
    if (!card || anchor < 0 || anchor >= kPositions || !m_pGer[anchor]) return;
    // A card may still be gliding from an earlier move; two moves at once would pull it to
    // different places.
    card->stopAllActions();
    card->runAction(engine::MoveTo::create(kMoveSeconds, m_pGer[anchor]->getPosition()));
}

void QZ_LayerGerTeam::sc_ger_move_pos() {
    const int sel = m_SelItem, tag = m_nTagItem;
    // Both are -1 when no drag is waiting for an answer; they go straight into the arrays as
    // indexes, so such a reply is only logged.
    if (sel < 0 || sel >= kPositions || tag < 0 || tag >= kPositions) {
        engine::log("m_nTagItem = %d, m_SelItem = %d\n", tag, sel);
        return;
    }
    if (m_cards[tag]) {
        // After the swap m_cards[sel] is the card that was displaced. Dragging 0 onto 2 leaves the
        // card from 2 in entry 0, and that one is sent to anchor 0 below; the dragged card has
        // been on its way to anchor 2 since ccTouchEnded.
        std::swap(m_cards[sel], m_cards[tag]);
        const std::string name = labelText(m_pTxtGer[sel]), lv = labelText(m_pTxtGerLv[sel]);
        setText(m_pTxtGer[sel], labelText(m_pTxtGer[tag]));
        setText(m_pTxtGerLv[sel], labelText(m_pTxtGerLv[tag]));
        setText(m_pTxtGer[tag], name);
        setText(m_pTxtGerLv[tag], lv);
        moveCardTo(m_cards[sel], sel);
    } else {
        m_cards[tag] = m_cards[sel];
        m_cards[sel] = nullptr;
        setText(m_pTxtGer[tag], labelText(m_pTxtGer[sel]));
        setText(m_pTxtGerLv[tag], labelText(m_pTxtGerLv[sel]));
        setText(m_pTxtGer[sel], "");
        setText(m_pTxtGerLv[sel], "");
        // The target is now filled and loses its lock. The emptied position shows one only at the
        // limit, the same rule as in onResetWnd.
        show(m_pLock[tag], false);
        if (m_full) show(m_pLock[sel], true);
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // The current position follows the dragged general, so the buttons that go through currentGer
    // still act on it.
    if (team->getCurIndex() == sel) team->setCurIndex(tag);
    m_SelItem = m_nTagItem = -1;
}

// ---------------------------------------------------------------- touches

void QZ_LayerGerTeam::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returns the enabled item under the touch and stores its child index as its tag. That tag is used
// as a position and as an index into m_cards without a check, so the menu's children have to stand
// in position order, one for each.
engine::MenuItem* QZ_LayerGerTeam::itemForTouch(engine::Touch* touch) {
    if (!m_pMenuSelectGer || !m_pMenuSelectGer->getChildren()) return nullptr;
    engine::Array* children = m_pMenuSelectGer->getChildren();
    const engine::Point local = m_pMenuSelectGer->convertToNodeSpace(touch->getLocation());
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* item = dynamic_cast<engine::MenuItem*>(children->objectAtIndex(i));
        if (!item) return nullptr;
        if (item->isEnabled() && item->rect().containsPoint(local)) {
            item->setTag(static_cast<int>(i));
            return item;
        }
    }
    return nullptr;
}

bool QZ_LayerGerTeam::isInRect(const engine::Point& p) const {
    // The point is measured from the slot's centre: with a size of 80 by 60, x must lie between
    // -40 and 40 and y between -30 and 30, edges excluded.
    const float w = m_aidSize.width / 2, h = m_aidSize.height / 2;
    return p.x > -w && p.x < w && p.y > -h && p.y < h;
}

QZ_NodeGerAid* QZ_LayerGerTeam::itemForTouchAid(engine::Touch* touch) {
    for (int i = 0; i < kLieutenants; ++i) {
        // The dragged slot is left out, so that a drop on itself comes back as no target;
        // ccTouchEnded tells that apart. ccTouchBegan clears m_selLieu first, so there no slot is
        // left out for this reason.
        if (i == m_selLieu || !m_pNodeAid[i] || !m_pNodeAid[i]->getChildren() ||
            m_pNodeAid[i]->getChildren()->count() == 0)
            continue;
        auto* node = dynamic_cast<QZ_NodeGerAid*>(m_pNodeAid[i]->getChildren()->objectAtIndex(0));
        if (!node || (node->getType() != kAidGeneral && node->getType() != kAidOpen)) continue;
        // A node away from the origin is still gliding back and is neither picked up nor dropped
        // on.
        if (node->getPosition().x != 0 || node->getPosition().y != 0) continue;
        if (isInRect(m_pNodeAid[i]->convertToNodeSpace(touch->getLocation()))) return node;
    }
    return nullptr;
}

bool QZ_LayerGerTeam::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_shownTeam != 0) return false;
    m_SelItem = m_nTagItem = -1;
    m_selLieu = m_tagLieu = -1;
    if (engine::MenuItem* item = itemForTouch(touch)) {
        m_SelItem = item->getTag();
        // An empty position is claimed too, so that ccTouchEnded can treat it as a tap; only a
        // card needs raising above its neighbours.
        if (QZ_NodeGerCard* card = m_cards[m_SelItem]) {
            card->getParent()->reorderChild(card, kRaisedZOrder);
            card->getParent()->sortAllChildren();
        }
        return true;
    }
    QZ_NodeGerAid* aid = itemForTouchAid(touch);
    // An open slot is a target for a drop but not a source; refusing the touch here leaves it to
    // other handlers.
    if (!aid || aid->getType() != kAidGeneral) return false;
    m_selLieu = aid->getIndex();
    m_pNodeAid[m_selLieu]->getParent()->reorderChild(m_pNodeAid[m_selLieu], kRaisedZOrder);
    return true;
}

void QZ_LayerGerTeam::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (m_mode != 1) return;
    if (m_SelItem >= 0) {
        if (QZ_NodeGerCard* card = m_cards[m_SelItem])
            card->setPosition(card->getParent()->convertToNodeSpace(touch->getLocation()));
    } else if (m_selLieu >= 0) {
        engine::Node* holder = m_pNodeAid[m_selLieu];
        if (holder->getChildren() && holder->getChildren()->count() > 0)
            static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(0))
                ->setPosition(holder->convertToNodeSpace(touch->getLocation()));
    }
}

void QZ_LayerGerTeam::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_SelItem >= 0) {
        const int sel = m_SelItem;
        QZ_NodeGerCard* card = m_cards[sel];
        if (card) card->getParent()->reorderChild(card, 0);
        engine::MenuItem* item = itemForTouch(touch);
        m_nTagItem = item ? item->getTag() : -1;
        // Ending on the position it began on counts as a tap, however far the card was carried in
        // between; the card goes back first, and the tap then opens a screen or the candidate
        // list.
        if (m_nTagItem == sel) {
            moveCardTo(card, sel);
            check_posAndChangeCand(sel);
        } else if (card && m_mode == 1) {
            if (m_nTagItem < 0) {
                moveCardTo(card, sel);
            } else {
                moveCardTo(card, m_nTagItem);
                // The request counts positions from 1, so 0 onto 2 is sent as 1 and 3. The indexes
                // are kept after the return, because the reply handler needs them to swap the
                // cards.
                cs_ger_move_pos(static_cast<unsigned char>(sel + 1), static_cast<unsigned char>(m_nTagItem + 1));
                QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kMoveWaitText).c_str(), kMoveWaitSeconds);
            }
        }
        return;
    }
    if (m_selLieu < 0) return;
    engine::Node* holder = m_pNodeAid[m_selLieu];
    holder->getParent()->reorderChild(holder, 0);
    QZ_NodeGerAid* target = itemForTouchAid(touch);
    m_tagLieu = target ? target->getIndex() : -1;
    auto* node = holder->getChildren() && holder->getChildren()->count() > 0
                     ? dynamic_cast<QZ_NodeGerAid*>(holder->getChildren()->objectAtIndex(0))
                     : nullptr;
    if (m_tagLieu < 0) {
        if (!node) return;
        // No target means either a release over the slot's own area, which is a tap, or one
        // elsewhere, which sends the node back to the slot's origin.
        if (isInRect(holder->convertToNodeSpace(touch->getLocation()))) {
            node->setPosition(engine::Point(0, 0));
            node->onIconClick(nullptr);
        } else {
            node->runAction(engine::MoveTo::create(kMoveSeconds, engine::Point(0, 0)));
        }
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kMoveWaitText).c_str(), kMoveWaitSeconds);
    // Also 1-based. No node is moved here: the reply runs onRestShow, which builds the slots anew
    // from the records.
    QZ_TeamData::getInstance()->cs_ger_lieu_move_pos(static_cast<unsigned char>(m_selLieu + 1),
                                                     static_cast<unsigned char>(m_tagLieu + 1));
}
