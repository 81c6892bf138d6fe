/*
 * Puts two line-ups side by side in one window, with name, level, power, peri and a column of
 * general cards for each. A factory stores the team data on a new layer and then calls initWith,
 * which loads the layout, gets its named nodes through the binding hooks, fills the labels and
 * places the cards. The data has to be set first, since initWith refuses to start without it.
 * m_mode decides where the player's side comes from: m_targetData with two teams, otherwise the
 * live role and team singletons.
 */
#include "Game/Team/QZ_SceneTeamCompare.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/GerData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_NodeTeamCompare.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "platform/PlatformLog.h"

namespace {

// "60000170" with the peri's name and level, or "60000171" without a peri.
std::string periText(int id, const std::string& name, uint32_t level) {
    if (id == 0) return QZ_TextMgr::getText("60000171");
    return QZ_Format::fillKey("60000170", name, level);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

engine::Scene* QZ_SceneTeamCompare::wrap(QZ_SceneTeamCompare* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

engine::Scene* QZ_SceneTeamCompare::scene(QZ_DataTeamCompare* data) { return wrap(create(data)); }
engine::Scene* QZ_SceneTeamCompare::scene(QZ_DataTeamCompare* data, bool showDetail) {
    return wrap(create(data, showDetail));
}
engine::Scene* QZ_SceneTeamCompare::scene(QZ_DataTeamCompare* first, QZ_DataTeamCompare* second) {
    return wrap(create(first, second));
}

QZ_SceneTeamCompare* QZ_SceneTeamCompare::create(QZ_DataTeamCompare* data) {
    auto* layer = new QZ_SceneTeamCompare();
    layer->setData(data);
    return engine::autoreleasedIfInit(layer, layer->initWith(Mode::OneTeam, false));
}

QZ_SceneTeamCompare* QZ_SceneTeamCompare::create(QZ_DataTeamCompare* data, bool showDetail) {
    auto* layer = new QZ_SceneTeamCompare();
    layer->setData(data);
    return engine::autoreleasedIfInit(layer, layer->initWith(Mode::ShowDetail, showDetail));
}

QZ_SceneTeamCompare* QZ_SceneTeamCompare::create(QZ_DataTeamCompare* first, QZ_DataTeamCompare* second) {
    auto* layer = new QZ_SceneTeamCompare();
    // The first team goes to the player's side as m_targetData; the second takes the other side as
    // m_data, the member the one-team modes use too.
    layer->setTargetData(first);
    layer->setData(second);
    return engine::autoreleasedIfInit(layer, layer->initWith(Mode::TwoTeams, false));
}

QZ_SceneTeamCompare::~QZ_SceneTeamCompare() {
    engine::safeRelease(m_data);
    engine::safeRelease(m_targetData);
    // Addresses of the members, so safeRelease gets the members themselves and not copies of the
    // pointers. A further node bound in onAssignCCBMemberVariable needs its release in this
    // destructor too.
    engine::LabelTTF** labels[] = {&m_enemyName, &m_enemyLevel, &m_enemyPower, &m_myName,
                                   &m_myLevel,   &m_myPower,    &m_pLabelMyPeri, &m_pLabelEnemyPeri};
    for (engine::LabelTTF** label : labels) engine::safeRelease(*label);
    engine::safeRelease(m_enemyPos);
    engine::safeRelease(m_myPos);
}

bool QZ_SceneTeamCompare::initWith(Mode mode, bool showDetail) {
    // fillLabels and placeCards use m_data, and with two teams m_targetData, without testing them,
    // so they rely on this check. A missing team ends the call before the base window is set up.
    if (!m_data || (mode == Mode::TwoTeams && !m_targetData) || !QZ_LayerWindow::init()) return false;
    m_mode = mode;
    m_showDetail = showDetail;
    engine::LayoutAnimationManager* manager = nullptr;
    // Reading the layout calls the hooks below, which set the label and container members; nothing
    // that uses them may run earlier. The animation manager is not needed here and is released at
    // once.
    QZ_LayoutFile::readInto(this, kLayout, this, manager);
    engine::safeRelease(manager);
    // A missing container is logged but does not fail the layer: placeCards leaves out that side's
    // cards and the labels still show.
    if (!m_enemyPos) platform::logAssertPlace("Classes/Game/QZ_SceneTeamCompare", "onAssignCCBMemberVariable", __LINE__);
    if (!m_myPos) platform::logAssertPlace("Classes/Game/QZ_SceneTeamCompare", "onAssignCCBMemberVariable", __LINE__);
    fillLabels();
    placeCards();
    return true;
}

bool QZ_SceneTeamCompare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The names must match the layout's variables letter for letter, and the two sides are not
    // named alike: "enemy_level" stands against "my_role_level".
    QZ_BIND_MEMBER("enemy_role_name", engine::LabelTTF*, m_enemyName);
    QZ_BIND_MEMBER("enemy_level", engine::LabelTTF*, m_enemyLevel);
    QZ_BIND_MEMBER("enemy_role_power", engine::LabelTTF*, m_enemyPower);
    QZ_BIND_MEMBER("my_role_name", engine::LabelTTF*, m_myName);
    QZ_BIND_MEMBER("my_role_level", engine::LabelTTF*, m_myLevel);
    QZ_BIND_MEMBER("my_role_power", engine::LabelTTF*, m_myPower);
    QZ_BIND_MEMBER("m_pLabelMyPeri", engine::LabelTTF*, m_pLabelMyPeri);
    QZ_BIND_MEMBER("m_pLabelEnemyPeri", engine::LabelTTF*, m_pLabelEnemyPeri);
    QZ_BIND_MEMBER("enemy_pos", engine::Node*, m_enemyPos);
    QZ_BIND_MEMBER("my_pos", engine::Node*, m_myPos);
    return false;
}

engine::SEL_MenuHandler QZ_SceneTeamCompare::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneTeamCompare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onTeamClicked", QZ_SceneTeamCompare::onTeamClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_SceneTeamCompare::onBackClicked);
    return nullptr;
}

// Names, levels, powers and peris of both sides.
void QZ_SceneTeamCompare::fillLabels() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    bool two = m_mode == Mode::TwoTeams;
    setText(m_enemyName, m_data->getName());
    if (team->getLastServerID() != 0) engine::log("%s", m_data->getName().c_str());
    setText(m_enemyLevel, std::to_string(m_data->getRoleLevel()));
    setText(m_enemyPower, Util::getShortDesc(m_data->getRoleFightPower()));
    // The && binds before the ?:, so the target's name needs both two-team mode and a non-zero
    // last server ID; otherwise the role's own name shows. Level and power below go by the mode
    // alone.
    setText(m_myName, two && team->getLastServerID() != 0 ? m_targetData->getName() : role->getName());
    setText(m_myLevel, std::to_string(two ? m_targetData->getRoleLevel() : role->getLevel()));
    setText(m_myPower, Util::getShortDesc(two ? m_targetData->getRoleFightPower() : team->getFightPower()));
    QZ_TerraceData* terrace = QZ_TerraceData::getInstance();
    int mine = terrace->getCurrentBattlePeriId();
    periTemplete* myPeri = mine ? terrace->getPeriTempleteById(mine) : nullptr;
    setText(m_pLabelMyPeri, periText(mine, myPeri ? myPeri->getperiName() : std::string(),
                                     static_cast<uint32_t>(terrace->getPeriCurrentLvById(mine))));
    int theirs = static_cast<int>(m_data->getPeriId());
    periTemplete* theirPeri = theirs ? terrace->getPeriTempleteById(theirs) : nullptr;
    setText(m_pLabelEnemyPeri, periText(theirs, theirPeri ? theirPeri->getperiName() : std::string(), m_data->getPeriLv()));
}

QZ_NodeTeamCompare* QZ_SceneTeamCompare::addCard(engine::Node* container, int k, GerData* ger) {
    const engine::Size& size = container->getContentSize();
    // The first card is centred in the container and each further one sits a full container height
    // lower: in a 100 by 80 container, k = 0 gives (50, 40), k = 1 gives (50, -40) and k = 2 gives
    // (50, -120).
    engine::Point at(size.width / 2, size.height / 2 - static_cast<float>(k) * size.height);
    QZ_NodeTeamCompare* card = QZ_NodeTeamCompare::create(ger, at);
    if (card) container->addChild(card);
    return card;
}

// The other side: its first six generals, each marked with its owner. The player's side: the
// first team's generals (two teams), else the battle positions that hold a general.
void QZ_SceneTeamCompare::placeCards() {
    bool two = m_mode == Mode::TwoTeams;
    if (m_enemyPos) {
        engine::Array* gers = m_data->getGerArray();
        for (unsigned k = 0; k < gers->count() && k < static_cast<unsigned>(kMaxCards); ++k) {
            auto* ger = static_cast<GerData*>(gers->objectAtIndex(k));
            ger->setRoleId(m_data->getRoleID());
            QZ_NodeTeamCompare* card = addCard(m_enemyPos, static_cast<int>(k), ger);
            // The row is the list index, so a card that could not be made leaves its place empty
            // and the later cards do not move up.
            if (!card) continue;
            card->setRoleID(static_cast<int32_t>(m_data->getRoleID()));
            if (two) card->setIsAlien(true);
            if (m_mode == Mode::ShowDetail) card->checkDetail(m_showDetail);
        }
    }
    if (!m_myPos) return;
    // Counts cards, not positions: with battle positions 0 and 3 filled, their cards take rows 0
    // and 1.
    int k = 0;
    if (two) {
        for (engine::Ref* r : *m_targetData->getGerArray()) {
            auto* ger = dynamic_cast<GerData*>(r);
            if (!ger || k >= kMaxCards) continue;
            ger->setRoleId(m_targetData->getRoleID());
            if (QZ_NodeTeamCompare* card = addCard(m_myPos, k++, ger)) {
                card->setRoleID(static_cast<int32_t>(m_targetData->getRoleID()));
                card->setIsAlien(true);
            }
        }
        return;
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int i = 0; i < team_ids::kBattlePositions; ++i) {
        GerData* ger = team->m_pTeamPos[i].getGer();
        if (!ger) continue;
        // These are the live generals of the line-up, not copies. The general is marked with owner
        // 0, while the card below gets the player's real id.
        ger->setRoleId(0);
        QZ_NodeTeamCompare* card = addCard(m_myPos, k++, ger);
        if (!card) continue;
        card->setRoleID(QZ_RoleData::getInstance()->getUID());
        card->setOwnSide(true);
        if (m_mode == Mode::ShowDetail) card->checkDetail(m_showDetail);
    }
}

void QZ_SceneTeamCompare::onTeamClicked(engine::Ref*, unsigned int) { engine::log("onTeamClicked."); }

// Only the first press counts: the scene goes and what only it used of frames and textures too.
void QZ_SceneTeamCompare::onBackClicked(engine::Ref*, unsigned int) {
    // popScene takes off the topmost scene, so a second press handled here would remove the scene
    // beneath as well.
    if (m_backPressed) return;
    m_backPressed = true;
    engine::Director::getInstance()->popScene();
    // Frames hold a reference to their texture, so they go first; in the reverse order a texture
    // kept just by an unused frame would stay loaded.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
