/*
 * Shows one general in a popup with four tabs, either an owned general found by uid or a bare
 * template found by type. Both ways of opening share the same start, which reads the layout and
 * prepares the tabs, and then differ in how the labels are filled. The attribute tab may have to
 * wait: for a line-up general with no attributes loaded, the press sends a request, and the reply
 * stores the values, rewrites the lines and switches the tab. One flag records that the reply
 * handler is registered, and it guards both repeated requests and the clean-up.
 */
#include "Game/General/QZ_LayerGerDetail.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketRequest.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_DestinyAttribute.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using namespace general_view;

namespace {

// The attribute types of the fourteen values of 10417, in wire order.
constexpr int kReplyTypes[14] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};

}  // namespace

// The short argument selects the init overload for a template. The two overloads differ only in
// the width of the first parameter, so changing the type here would silently open the other view.
QZ_LayerGerDetail* QZ_LayerGerDetail::create(short typeID, int mode) {
    auto* popup = new QZ_LayerGerDetail();
    return engine::autoreleasedIfInit(popup, popup->init(typeID, mode));
}

// The long long argument selects the init overload for an owned general.
QZ_LayerGerDetail* QZ_LayerGerDetail::createWithGerID(long long uid, int mode) {
    auto* popup = new QZ_LayerGerDetail();
    return engine::autoreleasedIfInit(popup, popup->init(uid, mode));
}

QZ_LayerGerDetail::~QZ_LayerGerDetail() {
    // Drops the reply registration before the popup goes, so the socket manager is not left with a
    // destroyed target.
    stopWaiting();
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pExpBar);
    engine::safeRelease(m_pQulity);
    engine::safeRelease(m_gerCard);
    QZ_RELEASE_MEMBER_ARRAY(m_stars);
    engine::safeRelease(m_pTextLevel);
    engine::safeRelease(m_pTextAttack);
    engine::safeRelease(m_pTextLife);
    QZ_RELEASE_MEMBER_ARRAY(m_items);
    engine::safeRelease(m_pNodeSkill);
    engine::safeRelease(m_pNodeDestiny);
    engine::safeRelease(m_pNodeAttruite);
    engine::safeRelease(m_pNodeDiscribe);
    engine::safeRelease(m_pSkillScoller);
    QZ_RELEASE_MEMBER_ARRAY(m_destinyName);
    QZ_RELEASE_MEMBER_ARRAY(m_destinyNeed);
    QZ_RELEASE_MEMBER_ARRAY(m_destinyDetail);
    engine::safeRelease(m_pTalent);
    QZ_RELEASE_MEMBER_ARRAY(m_attribute);
    engine::safeRelease(m_pdiscribe);
}

// A template view has no uid of its own and stores this marker instead, so code that looks a
// general up by m_uid checks here first.
bool QZ_LayerGerDetail::isTemplateView() const { return m_uid == kTemplateUid; }

// The common start of both views: the layout, the first tab shown and the tab frames cached.
void QZ_LayerGerDetail::start() {
    QZ_LayoutFile::readInto(this, kDetailLayout, this);
    // The layout's own attribute texts are saved as captions now, before any filling can overwrite
    // them.
    for (int i = 0; i < kAttributes; ++i)
        if (m_attribute[i]) m_captions[i] = m_attribute[i]->getString();
    m_tab = 0;
    // The order of this array defines the tab numbers: 0 skills, 1 destinies, 2 attributes, 3
    // description.
    engine::Node* pages[kTabs] = {m_pNodeSkill, m_pNodeDestiny, m_pNodeAttruite, m_pNodeDiscribe};
    for (int i = 0; i < kTabs; ++i) {
        m_pages[i] = pages[i];
        if (m_pages[i]) m_pages[i]->setVisible(i == 0);
    }
    // The first tab button lends its normal and selected pictures to the frame cache under two
    // fixed names, and changeByIndex uses them for all the tabs. They have to be taken before the
    // button itself is switched to the selected look, or its normal picture would be lost.
    if (engine::MenuItemImage* first = m_items[0]) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        engine::Node* normal = first->getNormalImage();
        engine::Node* selected = first->getSelectedImage();
        if (normal && normal->displayFrame()) cache->addSpriteFrame(normal->displayFrame(), kTabNormalFrame);
        if (selected && selected->displayFrame()) cache->addSpriteFrame(selected->displayFrame(), kTabSelectFrame);
        if (engine::SpriteFrame* frame = cache->findSpriteFrame(kTabSelectFrame)) first->setNormalSpriteFrame(frame);
    }
}

// The general and its template are both checked before the window is set up, so a failed lookup
// returns with no layout read.
bool QZ_LayerGerDetail::init(long long uid, int mode) {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(static_cast<uint64_t>(uid));
    if (!ger) {
        engine::log("QZ_LayerGerDetail: general %llu is not owned", static_cast<unsigned long long>(uid));
        return false;
    }
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    if (!t || !QZ_LayerWindow::init()) return false;
    m_mode = mode;
    m_uid = static_cast<uint64_t>(uid);
    start();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Each position is tested for its line-up general and then for its lieutenant, and the first
    // match ends the search. At most one of the two pointers is set, and neither for a general
    // outside the team. This is done before fillOwned runs.
    for (int i = 0; i < QZ_TeamData::kPositions; ++i) {
        GerData* inSlot = team->m_pTeamPos[i].getGer();
        if (inSlot && inSlot->getGerID() == m_uid) {
            m_teamSlot = &team->m_pTeamPos[i];
            break;
        }
        LieutenantData* li = team->getLieutenantData(i);
        if (li && li->getGer() && li->getGer()->getGerID() == m_uid) {
            m_lieutenant = li;
            break;
        }
    }
    fillOwned(ger, t);
    return true;
}

bool QZ_LayerGerDetail::init(short typeID, int mode) {
    // Type numbers are looked up as unsigned 16-bit values, so a type above 32767 that arrived as
    // a negative short gets its proper number back.
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(typeID));
    if (!t || !QZ_LayerWindow::init()) return false;
    m_mode = mode;
    // The marker is set before the fill so that isTemplateView already answers correctly.
    m_uid = kTemplateUid;
    start();
    fillTemplate(t);
    return true;
}

// ---------------------------------------------------------------- tabs

bool QZ_LayerGerDetail::changeByIndex(int tab) {
    // The range check also protects the array accesses below, which use the number directly.
    if (tab == m_tab || tab < 0 || tab >= kTabs) return false;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (m_items[m_tab])
        if (engine::SpriteFrame* frame = cache->findSpriteFrame(kTabNormalFrame)) m_items[m_tab]->setNormalSpriteFrame(frame);
    if (m_pages[m_tab]) m_pages[m_tab]->setVisible(false);
    // The steps above act on the old tab and those below on the new one, so the number has to
    // change exactly here.
    m_tab = tab;
    if (m_items[m_tab])
        if (engine::SpriteFrame* frame = cache->findSpriteFrame(kTabSelectFrame)) m_items[m_tab]->setNormalSpriteFrame(frame);
    if (m_pages[m_tab]) m_pages[m_tab]->setVisible(true);
    return true;
}

void QZ_LayerGerDetail::onNodeSkillClick(engine::Ref*) { changeByIndex(0); }

void QZ_LayerGerDetail::onNodeDestinyClick(engine::Ref*) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // An open tutorial is told its step is complete before the tab changes.
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    changeByIndex(1);
}

// A line-up general whose attribute list is empty asks the server first; its reply switches.
void QZ_LayerGerDetail::onNodeAttributeClick(engine::Ref*) {
    // Leaves early so that pressing the open tab again sends no request.
    if (m_tab == 2) return;
    GerData* ger = isTemplateView() ? nullptr : QZ_GerManager::getInstance()->getGerDataByUID(m_uid);
    bool loaded = ger && ger->getGerAttributeArray()->count() > 0;
    // The tab opens at once when attributes are loaded, for a template, or for a general outside
    // the line-up. In the remaining case the tab stays where it is until the reply arrives.
    if (loaded || isTemplateView() || !QZ_TeamData::getInstance()->checkInTeam(ger)) {
        changeByIndex(2);
        return;
    }
    // A request is already under way, and its reply will switch the tab.
    if (m_waiting) return;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kDetailWaitText).c_str(), kDetailWaitSeconds);
    cs_ger_detail(static_cast<long long>(m_uid));
}

void QZ_LayerGerDetail::onNodeDiscribeClick(engine::Ref*) { changeByIndex(3); }

void QZ_LayerGerDetail::onCloseClicked(engine::Ref*, unsigned int) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    closeDeferred();
}

// ---------------------------------------------------------------- the attribute request

void QZ_LayerGerDetail::cs_ger_detail(long long uid) {
    // Registers once per wait and before sending, so a second call while waiting sends again
    // without adding a second handler.
    if (!m_waiting) {
        SocketManager::getInstance()->registerResponseObject(
            kGerDetailReply, callfuncND_selector(QZ_LayerGerDetail::onServerMsgRecv), this);
        m_waiting = true;
    }
    engine::log("Send proto:%d", kGerDetail);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kGerDetail);
    r->getBuffer()->WriteUINT64(static_cast<uint64_t>(uid));
    client->sendRequest(r);
}

// May be called at any time, since it does nothing when no wait is open. The flag is cleared even
// if the client is already gone, in which case the manager is not touched.
void QZ_LayerGerDetail::stopWaiting() {
    if (m_waiting && SocketClient::isAlive())
        SocketManager::getInstance()->unregisterResponseObject(kGerDetailReply, this);
    m_waiting = false;
}

void QZ_LayerGerDetail::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    // Starting the read also yields the message number, and a message with any other number is
    // ignored without ending the wait.
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    if (number == kGerDetailReply) sc_ger_detail(b);
}

// The value is read even without a general, so the buffer still moves on and the next read stays
// aligned. False means the data ran out, and nothing is added then.
bool QZ_LayerGerDetail::readValue(int type, SerBuffer* b, GerData* ger) {
    ReplyReader reader(b);
    int16_t value = 0;
    if (!reader.i16(value)) return false;
    if (ger) ger->getGerAttributeArray()->addObject(QZ_DestinyAttribute::create(type, static_cast<float>(value)));
    return true;
}

// 10417, the reply to 10416 (no result byte): u64 general uid, then fourteen i16 values of the
// attribute types 11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6. The values go to the general's
// attribute list only when all fourteen came (a cut reply adds nothing, so the next press asks
// again) and when the general is still owned. Either way the wait ends and tab 2 shows.
void QZ_LayerGerDetail::sc_ger_detail(SerBuffer* b) {
    // Holds the popup until this method returns, because unregistering or the calls after it could
    // otherwise drop the last reference.
    engine::RetainScope keep(this);
    stopWaiting();
    ReplyReader reader(b);
    uint64_t uid = 0;
    int16_t values[14] = {};
    bool whole = reader.u64(uid);
    // After the first failed read the remaining ones are skipped. If only ten values came, whole
    // is false and none of the ten is stored.
    for (int16_t& v : values) whole = whole && reader.i16(v);
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    if (whole) {
        // The values go to the general named in the reply, which is looked up again because it may
        // have left the owned list during the wait.
        if (GerData* ger = gers->getGerDataByUID(uid))
            for (int i = 0; i < 14; ++i)
                ger->getGerAttributeArray()->addObject(QZ_DestinyAttribute::create(kReplyTypes[i], static_cast<float>(values[i])));
    }
    // The lines are rewritten for the general this popup shows, found by its own uid rather than
    // the one in the reply.
    GerData* shown = isTemplateView() ? nullptr : gers->getGerDataByUID(m_uid);
    rewriteAttributeLines(shown);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // The switch happens even if the player moved to another tab while waiting, and has no effect
    // when tab 2 is already open.
    changeByIndex(2);
}

// ---------------------------------------------------------------- binding

engine::LabelTTF* QZ_LayerGerDetail::getDestinyLabel(int row, int column) const {
    if (row < 1 || row > kDestinies) return nullptr;
    switch (column) {
        case 0: return m_destinyName[row - 1];
        case 1: return m_destinyNeed[row - 1];
        case 2: return m_destinyDetail[row - 1];
        default: return nullptr;
    }
}

// Finds single labels by their layout names; the numbered destiny and attribute labels are not
// covered, and an unknown name gives null.
engine::LabelTTF* QZ_LayerGerDetail::getLabel(const std::string& name) const {
    if (name == "m_pGerName") return m_pGerName;
    if (name == "m_pTextLevel") return m_pTextLevel;
    if (name == "m_pTextAttack") return m_pTextAttack;
    if (name == "m_pTextLife") return m_pTextLife;
    if (name == "m_pTalent") return m_pTalent;
    if (name == "m_pdiscribe") return m_pdiscribe;
    return nullptr;
}

bool QZ_LayerGerDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    // Some layout names differ from the members they fill, such as gerCard, destiny_name%d and
    // attribute%d, so renaming a member must leave the quoted text alone.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pExpBar", engine::Sprite*, m_pExpBar);
    QZ_BIND_MEMBER("m_pQulity", engine::Sprite*, m_pQulity);
    QZ_BIND_MEMBER("gerCard", engine::Node*, m_gerCard);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Node*, m_stars, 1);
    QZ_BIND_MEMBER("m_pTextLevel", engine::LabelTTF*, m_pTextLevel);
    QZ_BIND_MEMBER("m_pTextAttack", engine::LabelTTF*, m_pTextAttack);
    QZ_BIND_MEMBER("m_pTextLife", engine::LabelTTF*, m_pTextLife);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::MenuItemImage*, m_items, 0);
    QZ_BIND_MEMBER("m_pNodeSkill", engine::Node*, m_pNodeSkill);
    QZ_BIND_MEMBER("m_pNodeDestiny", engine::Node*, m_pNodeDestiny);
    QZ_BIND_MEMBER("m_pNodeAttruite", engine::Node*, m_pNodeAttruite);
    QZ_BIND_MEMBER("m_pNodeDiscribe", engine::Node*, m_pNodeDiscribe);
    QZ_BIND_MEMBER("m_pSkillScoller", engine::Node*, m_pSkillScoller);
    QZ_BIND_MEMBER_ARRAY("destiny_name%d", engine::LabelTTF*, m_destinyName, 1);
    QZ_BIND_MEMBER_ARRAY("destiny_need%d", engine::LabelTTF*, m_destinyNeed, 1);
    QZ_BIND_MEMBER_ARRAY("destiny_detail%d", engine::LabelTTF*, m_destinyDetail, 1);
    QZ_BIND_MEMBER("m_pTalent", engine::LabelTTF*, m_pTalent);
    QZ_BIND_MEMBER_ARRAY("attribute%d", engine::LabelTTF*, m_attribute, 1);
    QZ_BIND_MEMBER("m_pdiscribe", engine::LabelTTF*, m_pdiscribe);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // The tabs are menu items and resolve here, while the close button is a control and resolves
    // in the method below.
    QZ_BIND_MENU("onNodeSkillClick", QZ_LayerGerDetail::onNodeSkillClick);
    QZ_BIND_MENU("onNodeDestinyClick", QZ_LayerGerDetail::onNodeDestinyClick);
    QZ_BIND_MENU("onNodeAttributeClick", QZ_LayerGerDetail::onNodeAttributeClick);
    QZ_BIND_MENU("onNodeDiscribeClick", QZ_LayerGerDetail::onNodeDiscribeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerDetail::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerGerDetail::onCloseClicked);
    return nullptr;
}
