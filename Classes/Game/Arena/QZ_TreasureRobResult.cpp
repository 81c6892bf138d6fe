/*
 * Fills the end-of-fight layer from a result record and turns its buttons into ways out of the
 * fight. setTreasureRobData writes into the bound layout members, so it has to follow create().
 * The rival and the piece for a repeat fight come from QZ_TreasureScrambleManager, not from the
 * stored record. Going back and fighting again share one flag and one teardown; they differ in the
 * fight-again mark they leave on the manager and in the new request.
 */
#include "Game/Arena/QZ_TreasureRobResult.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using ArenaText::setText;

namespace {
constexpr const char* kGameInfo = "gameinfo.xml";
constexpr uint16_t kWonRow = 7, kLostRow = 8, kPieceRow = 9, kNoPieceRow = 10;
constexpr int kShareRobPiece = 10008;
constexpr uint8_t kRewardItem = 1;
constexpr float kCompareWait = 10.0f;
}  // namespace

QZ_TreasureRobResult* QZ_TreasureRobResult::create() {
    auto* screen = new QZ_TreasureRobResult();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_TreasureRobResult::QZ_TreasureRobResult() { setWndccb(TreasureIds::kRobResultLayout); }

QZ_TreasureRobResult::~QZ_TreasureRobResult() {
    // The labels are released through the address of each member; a newly bound label belongs in
    // this list too.
    engine::LabelTTF** labels[] = {&m_pResultDes, &m_pGoods, &m_pDes, &m_pRepute};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pFight);
}

bool QZ_TreasureRobResult::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_MEMBER("resultdes", engine::LabelTTF*, m_pResultDes);
    QZ_BIND_MEMBER("goods", engine::LabelTTF*, m_pGoods);
    QZ_BIND_MEMBER("des", engine::LabelTTF*, m_pDes);
    QZ_BIND_MEMBER("repute", engine::LabelTTF*, m_pRepute);
    QZ_BIND_MEMBER("fight", engine::ControlButton*, m_pFight);
    return false;
}

engine::SEL_MenuHandler QZ_TreasureRobResult::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_TreasureRobResult::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("clickfight", QZ_TreasureRobResult::clickfight);
    QZ_BIND_CONTROL("gameBack", QZ_TreasureRobResult::gameBack);
    QZ_BIND_CONTROL("compare", QZ_TreasureRobResult::compare);
    return nullptr;
}

void QZ_TreasureRobResult::setTreasureRobData(sTreasureRobResult* data) {
    if (!data) return;
    // Copied whole, so the caller's record need not outlive the call.
    m_data = *data;
    playCcbAnimation(m_data.won ? "win" : "lose");
    setText(m_pResultDes,
            QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, m_data.won ? kWonRow : kLostRow), m_data.name));
    setText(m_pDes, QZ_GameInfo::GetDescription(kGameInfo, m_data.pieceWon ? kPieceRow : kNoPieceRow));
    // An item id without a template leaves the goods label as the layout drew it.
    if (ItemTemplete* material = ItemManager::getInstance()->findItemTemplete(m_data.robMaterial))
        setText(m_pGoods, material->getItemName());
    setText(m_pRepute, engine::formatString("%d", m_data.won ? kWonReputation : kLostReputation));
    // Enabled only when no piece was won: after a lost fight, or after a win that yielded nothing.
    if (m_pFight) m_pFight->setEnabled(m_data.pieceWon == 0);
    if (m_data.pieceWon == 0) return;
    // The material asked for comes first and the id from the reply is the fallback: robMaterial 0
    // with pieceWon 512 shows item 512.
    const uint32_t item = m_data.robMaterial ? m_data.robMaterial : m_data.pieceWon;
    if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(kRewardItem, static_cast<uint16_t>(item), 1)) {
        popup->setShareType(kShareRobPiece);
        pushLayer(popup, false);
    }
}

void QZ_TreasureRobResult::leave() {
    ArenaText::leaveFight();
    // Frames go before textures, so that a texture held only by an unused frame can be dropped in
    // the same pass.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void QZ_TreasureRobResult::gameBack(engine::Ref*, unsigned int) {
    // The flag is not reset, so the first of the two buttons wins and a second tap cannot leave
    // another scene.
    if (m_leaving) return;
    m_leaving = true;
    QZ_TreasureScrambleManager::getInstance()->setIsFightAgain(false);
    leave();
}

void QZ_TreasureRobResult::clickfight(engine::Ref*, unsigned int) {
    if (m_leaving) return;
    m_leaving = true;
    leave();
    // From here on only the manager is touched and no member of this layer, since its scene has
    // been left. The request follows leave(), so its wait message is raised after the fight.
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    treasure->cs_plunder_fight(treasure->getCurrentFightRoleID(), treasure->getCurrentRobMaterial());
    treasure->setIsFightAgain(true);
}

void QZ_TreasureRobResult::compare(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", kCompareWait);
    QZ_TeamData::getInstance()->cs_ger_view_other(QZ_TreasureScrambleManager::getInstance()->getCurrentFightRoleID(), 0);
}
