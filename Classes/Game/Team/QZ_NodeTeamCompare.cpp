/*
 * Builds a general's card from its layout and, on a click, fetches the owner's whole team for the
 * equipment comparison. Creation retains the general, binds the layout's nodes and fills them
 * once. A click registers the card for message 10443 and sends a request; the reply ends the
 * registration, is read into a local record and becomes a layer on the compare scene above. The
 * waiting flag mirrors the registration, so the two must change together. The role id and alien
 * flag are not set by create and must be in place before a click.
 */
#include "Game/Team/QZ_NodeTeamCompare.h"

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "Game/Team/QZ_TeamCompareDetail.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "platform/PlatformLog.h"

namespace {

// The assertion line of a member the card's layout lacks.
constexpr const char* kSource = "Classes/Game/QZ_SceneTeamCompare";

// The quality colour of a star + rank / 10; white without a row.
engine::Color3B qualityColor(int key) {
    DescriptionCommonUnit* unit =
        QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(key));
    if (!unit) return engine::Color3B(255, 255, 255);
    return engine::Color3B(static_cast<uint8_t>(unit->queryValue("r")->toInt()),
                           static_cast<uint8_t>(unit->queryValue("g")->toInt()),
                           static_cast<uint8_t>(unit->queryValue("b")->toInt()));
}

}  // namespace

QZ_NodeTeamCompare* QZ_NodeTeamCompare::create(GerData* ger, const engine::Point& point) {
    auto* card = new QZ_NodeTeamCompare();
    return engine::autoreleasedIfInit(card, card->initWith(ger, point));
}

QZ_NodeTeamCompare::~QZ_NodeTeamCompare() {
    // A card destroyed while still waiting must leave the response list, or a later 10443 would
    // call a dead object. With the socket client already gone the step is skipped.
    if (m_waiting && SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(10443, this);
    engine::safeRelease(m_ger);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pFace);
    engine::safeRelease(m_pElite);
    engine::safeRelease(m_pQuality);
    engine::safeRelease(m_pNodeDel);
    engine::safeRelease(m_pUniqueSkillInActive);
    engine::safeRelease(m_pUniqueSkillActive);
}

bool QZ_NodeTeamCompare::initWith(GerData* ger, const engine::Point& point) {
    if (!ger || !QZ_LayerWindow::init()) return false;
    // Retained before the layout is read and filled, because fill uses the general without a null
    // test. The destructor drops this reference.
    engine::assignRetained(m_ger, ger);
    engine::LayoutAnimationManager* manager = nullptr;
    QZ_LayoutFile::readInto(this, kLayout, this, manager);
    // The card keeps no use of the animation manager that the reading hands back, so its reference
    // is dropped at once.
    engine::safeRelease(manager);
    fill();
    setPosition(point);
    return true;
}

bool QZ_NodeTeamCompare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("level", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("sprite_face", engine::Sprite*, m_pFace);
    QZ_BIND_MEMBER("sprite_elite", engine::Node*, m_pElite);
    QZ_BIND_MEMBER("sprite_quality", engine::Sprite*, m_pQuality);
    QZ_BIND_MEMBER("nodeDel", engine::Node*, m_pNodeDel);
    QZ_BIND_MEMBER("m_pUniqueSkillInActive", engine::Node*, m_pUniqueSkillInActive);
    QZ_BIND_MEMBER("m_pUniqueSkillActive", engine::Node*, m_pUniqueSkillActive);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTeamCompare::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onDel1Clicked", QZ_NodeTeamCompare::onDel1Clicked);
    QZ_BIND_MENU("onDel2Clicked", QZ_NodeTeamCompare::onDel2Clicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTeamCompare::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Name, level, face, elite mark, quality colour and the unique-skill marks of the general.
void QZ_NodeTeamCompare::fill() {
    engine::Node* members[] = {m_pName, m_pLevel, m_pFace, m_pElite, m_pQuality, m_pNodeDel,
                               m_pUniqueSkillInActive, m_pUniqueSkillActive};
    // A missing member is only logged; the steps below test the pointers they use, so the rest of
    // the card is still filled.
    for (engine::Node* member : members)
        if (!member) platform::logAssertPlace(kSource, "init", __LINE__);
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    uint16_t type = m_ger->getGerTypeID();
    uint16_t quality = m_ger->getGerQuallity();
    GerTemplete* t = gers->getGerTempleteByID(type);
    if (m_pName) {
        char* name = gers->getGerRealName(type, quality);
        m_pName->setString(name ? name : " ");
        // The name arrives as an array that the caller must free; deleting null is harmless when
        // there is none.
        delete[] name;
    }
    if (m_pLevel) m_pLevel->setString(std::to_string(m_ger->getGerLevel()));
    if (m_pFace && t)
        if (engine::Texture2D* face = engine::TextureCache::getInstance()->addImage(t->getGerFace()))
            m_pFace->setDisplayFrame(engine::SpriteFrame::createWithTexture(face));
    if (m_pElite) m_pElite->setVisible(quality > 10);
    // Integer division: star 3 with quality 12 gives key 4. Quality 10 already raises the key by
    // one although the elite mark above needs more than 10. Without a template the star counts as
    // 0.
    if (m_pQuality) m_pQuality->setColor(qualityColor((t ? t->getGerStar() : 0) + quality / 10));
    if (m_pUniqueSkillActive && m_pUniqueSkillInActive) {
        bool configured = gers->getGerUniqueSkillConfig(type) != nullptr;
        // A role id of 0 on the general means the player's own, so the local state is asked;
        // otherwise that of the other role. A general with no unique skill configured shows
        // neither mark, and one with a skill shows exactly one.
        bool active = configured && (m_ger->getRoleId() ? gers->isOtherRoleGerUniqueSkillActive(m_ger->getRoleId(), type)
                                                        : gers->isGerUniqueSkillActive(type));
        m_pUniqueSkillActive->setVisible(configured && active);
        m_pUniqueSkillInActive->setVisible(configured && !active);
    }
}

void QZ_NodeTeamCompare::checkDetail(bool show) {
    if (m_pNodeDel) m_pNodeDel->setVisible(show);
}

bool QZ_NodeTeamCompare::isDetailShown() const { return m_pNodeDel && m_pNodeDel->isVisible(); }

void QZ_NodeTeamCompare::onDel1Clicked(engine::Ref*) { requestDetail(); }
void QZ_NodeTeamCompare::onDel2Clicked(engine::Ref*) { requestDetail(); }

// Listens for 10443 until the reply, then asks: the world war's request in alien mode, else 10442
// with server 0 for the player's own cards and the last viewed server for others.
void QZ_NodeTeamCompare::requestDetail() {
    // Registering comes before sending so that the reply finds its listener. A second click while
    // waiting sends the request again but does not register twice.
    if (!m_waiting) {
        SocketManager::getInstance()->registerResponseObject(
            10443, callfuncND_selector(QZ_NodeTeamCompare::onServerMsgRecv), this);
        m_waiting = true;
    }
    if (getIsAlien()) {
        // The id is stored signed and sent unsigned; the cast restores ids above INT32_MAX, so -1
        // goes out as 4294967295.
        QZ_WorldWarData::getInstance()->cs_alien_view_other_dtl(static_cast<uint32_t>(getRoleID()));
        return;
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    team->cs_ger_view_other_dtl(static_cast<uint32_t>(getRoleID()), m_ownSide ? 0 : team->getLastServerID());
}

void QZ_NodeTeamCompare::stopWaiting() {
    if (m_waiting && SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(10443, this);
    m_waiting = false;
}

// 10443 (fields in QZ_TeamCompareDetail::read): the team goes to the equipment comparison, pushed
// over the nearest compare scene; the records are freed once it has taken what it keeps.
void QZ_NodeTeamCompare::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    // Another message number leaves the registration in place, and the card goes on waiting.
    if (number != 10443) return;
    // Holds a reference to the card until the method returns, so that unregistering or pushing the
    // layer cannot destroy it while its members are still in use.
    engine::RetainScope keep(this);
    stopWaiting();
    QZ_TeamCompareDetail detail;
    detail.read(b);
    // Looked up by the general's type, after the read has filled the records; it tells the
    // comparison which general to start with.
    int index = detail.indexOfType(m_ger->getGerTypeID());
    QZ_SceneTeamCompare* scene = engine::findAncestor<QZ_SceneTeamCompare>(this);
    // The scene is searched for only now, since the card may have been taken off it between
    // request and reply. The wait is already over by then, so a new click can ask again.
    if (!scene) {
        engine::log("QZ_NodeTeamCompare: no compare scene above the card");
        return;
    }
    if (QZ_LayerEqCompare* layer = QZ_LayerEqCompare::create(detail.records, detail.lieutenants, index,
                                                             detail.name.c_str(), detail.valueA, detail.valueB))
        scene->pushLayer(layer, true);
}
