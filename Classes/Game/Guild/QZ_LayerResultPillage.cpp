/*
 * Shows how a pillage fight ended: the win or lose picture with its animation, the amount and the
 * rewards. init keeps the record, picks the layout by side, and fills the nodes once the layout
 * has bound them. fillRewards then walks the reward blocks, with m_shown as the next free slot
 * across all of them. onBackClick is the way out and pops the whole scene.
 */
#include "Game/Guild/QZ_LayerResultPillage.h"

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// The star number is the key into the quality table, whose r, g and b values make the colour. A
// star without an entry leaves the label as it was.
void colourByStar(engine::LabelTTF* label, int star) {
    if (!label) return;
    if (DescriptionCommonUnit* q = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", star))
        label->setColor(engine::Color3B(static_cast<uint8_t>(q->queryValue("r")->toInt()),
                                        static_cast<uint8_t>(q->queryValue("g")->toInt()),
                                        static_cast<uint8_t>(q->queryValue("b")->toInt())));
}
}  // namespace

QZ_LayerResultPillage* QZ_LayerResultPillage::create(p_result_pillage* pillage) {
    auto* screen = new QZ_LayerResultPillage();
    return engine::autoreleasedIfInit(screen, screen->init(pillage));
}

QZ_LayerResultPillage::~QZ_LayerResultPillage() {
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pFail);
    engine::safeRelease(m_pWin);
    engine::safeRelease(m_pRes);
    engine::safeRelease(m_pResTitle);
    QZ_RELEASE_MEMBER_ARRAY(item);
    QZ_RELEASE_MEMBER_ARRAY(name);
}

bool QZ_LayerResultPillage::init(p_result_pillage* pillage) {
    if (!QZ_LayerWindow::init()) return false;
    m_pillage = pillage;
    engine::log("QZ_LayerResultPillage::create");
    // A null record still gives a valid but empty screen: no layout is read, and fillRewards,
    // which dereferences m_pillage, is not reached.
    if (!pillage) return true;
    // Reading the layout binds the labels and slots and supplies m_animation, so it has to come
    // before the code below that uses them.
    if (QZ_LayoutFile::readInto(this, pillage->side == 0 ? kLayoutAttack : kLayoutDefence, this, m_animation))
        engine::log("onNodeLoaded succeed!");
    bool won = pillage->won != 0;
    show(m_pFail, !won);
    show(m_pWin, won);
    if (m_animation) m_animation->runAnimationsForSequenceNamed(won ? "win" : "lose");
    // Zero and negative amounts hide both the number and its title; replays arrive with -1 from
    // QZ_LayerPillageReplay::replayResult.
    if (pillage->amount < 1) {
        show(m_pRes, false);
        show(m_pResTitle, false);
    } else {
        setText(m_pRes, QZ_Format::fill("%d", pillage->amount));
    }
    fillRewards();
    return true;
}

// Block by block, items before generals, into the five slots.
void QZ_LayerResultPillage::fillRewards() {
    ItemManager* items = ItemManager::getInstance();
    for (QZ_RewardData* block : m_pillage->rewards) {
        for (const p_item_view_& it : block->items) {
            // Returning ends the whole fill, not just this block, so rewards beyond the last slot
            // are left out. With five slots and m_shown at 4, this reward takes index 4 and the
            // next one stops here.
            if (m_shown >= kSlots) return;
            // The slot is used up even if no node can be made, which keeps picture and name on the
            // same index.
            int k = m_shown++;
            engine::log("result item id:%d,num:%d", it.itemTypeID, it.itemNum);
            QZ_NodeItem* node = QZ_NodeItem::create(it.itemTypeID);
            if (node) node->setNum(it.itemNum, true);
            if (item[k] && node) item[k]->addChild(node);
            const ItemTemplete* t = items->getItemTempleteByID(it.itemTypeID);
            // Without a template the name part is empty, so three of an unknown item read "*3",
            // and the label keeps its colour.
            setText(name[k], QZ_Format::fill("%s*%d", t ? t->getItemName().c_str() : "", it.itemNum));
            if (t) colourByStar(name[k], t->getItemStar());
        }
        for (const p_ger_view_& g : block->gers) {
            if (m_shown >= kSlots) return;
            int k = m_shown++;
            engine::Node* node = QZ_NodeGer::create(g.gerTypeID, 0, 0);
            if (item[k] && node) item[k]->addChild(node);
            // Zeroed first, so the label gets an empty text if the manager writes no name.
            char text[256] = {};
            QZ_GerManager::getInstance()->getGerRealNameWithType(text, g.gerTypeID);
            setText(name[k], text);
            if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(g.gerTypeID))
                colourByStar(name[k], t->getGerStar());
        }
    }
}

bool QZ_LayerResultPillage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFail", engine::Node*, m_pFail);
    QZ_BIND_MEMBER("m_pWin", engine::Node*, m_pWin);
    QZ_BIND_MEMBER("m_pRes", engine::LabelTTF*, m_pRes);
    QZ_BIND_MEMBER("m_pResTitle", engine::Node*, m_pResTitle);
    QZ_BIND_MEMBER_ARRAY("item%d", engine::Node*, item, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, name, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultPillage::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onBackClick", QZ_LayerResultPillage::onBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultPillage::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerResultPillage::onBackClick(engine::Ref*) {
    // A second tap would pop one more scene, the one beneath this; m_left lets only the first
    // through.
    if (m_left) return;
    m_left = true;
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(),
                                            true);
    engine::Director::getInstance()->popScene();
    // Sprite frames hold their textures, so unused frames go first; in the other order those
    // textures would still count as used.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
