/*
 * Shows the chapter map inside the main screen and turns button taps into chapter requests. Each
 * layout asks for the challenged chapters, and the reply lights the pass marks through
 * updateChallengeState(). A tap maps the button's tag to a chapter, sets m_chapterRequested and
 * sends the request; the successful reply then opens the chapter screen on the main screen.
 * Chapter data is read from the manager, which has stored it before the handler here runs.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureMainMap.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureMainMap* QZ_LayerPalaceTreasureMainMap::create() {
    auto* map = new QZ_LayerPalaceTreasureMainMap();
    return engine::autoreleasedIfInit(map, map->init());
}

QZ_LayerPalaceTreasureMainMap::~QZ_LayerPalaceTreasureMainMap() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_mapSizeND);
    engine::safeRelease(m_mapND);
    QZ_RELEASE_MEMBER_ARRAY(m_passMark);
}

bool QZ_LayerPalaceTreasureMainMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kChapterInfoReply, kChallengeInfoReply},
                            callfuncND_selector(QZ_LayerPalaceTreasureMainMap::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMapLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureMainMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_mapSizeND", engine::Node*, m_mapSizeND);
    QZ_BIND_MEMBER("m_mapND", engine::Node*, m_mapND);
    // The names count from 1 and the array from 0, which fits the position - 1 used when the marks
    // are read.
    QZ_BIND_MEMBER_ARRAY("m_passMark%d", engine::Node*, m_passMark, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureMainMap::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureMainMap::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("onBattleClicked", QZ_LayerPalaceTreasureMainMap::onBattleClicked);
    return nullptr;
}

// Falls back to a default Size when the layout bound no size node. The main screen uses the result
// both to place the map and to set the scroll range.
engine::Size QZ_LayerPalaceTreasureMainMap::getMapSize() const {
    return m_mapSizeND ? m_mapSizeND->getContentSize() : engine::Size();
}

void QZ_LayerPalaceTreasureMainMap::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Turns off texture smoothing (nearest filtering) for the sprites directly under m_mapND. The
    // setting belongs to the texture, so other sprites drawn from the same texture change too.
    // Deeper descendants are not visited.
    if (m_mapND && m_mapND->getChildren())
        for (engine::Ref* o : *m_mapND->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(o))
                if (engine::Texture2D* texture = sprite->getTexture()) texture->setAliasTexParameters();
    pt()->cs_hgbz_chapter_challenge_info();
}

void QZ_LayerPalaceTreasureMainMap::updateChallengeState() {
    for (int position = 1; position <= kMapPositions; ++position) {
        // A position without a chapter hides its mark, as does a chapter not yet challenged.
        // Position 1 uses m_passMark[0] and position 10 uses m_passMark[9].
        ChapterTemplate* chapter = pt()->getChapterTempDataByPos(static_cast<uint16_t>(position));
        BloodWarView::show(m_passMark[position - 1], chapter && pt()->getChapterChallengedDataByID(chapter->getID()));
    }
}

void QZ_LayerPalaceTreasureMainMap::onBattleClicked(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    int tag = button ? button->getTag() : 0;
    engine::log("btn tag:%d", tag);
    // The range is tested before the cast because a 16-bit cast wraps: tag 65537 would become 1
    // and open the wrong chapter. A negative tag, such as the engine's default of -1, ends in the
    // toast as well.
    ChapterTemplate* chapter = tag >= 0 && tag <= 0xFFFF ? pt()->getChapterTempDataByPos(static_cast<uint16_t>(tag)) : nullptr;
    if (!chapter) {
        BloodWarView::toastKey("90000260");
        return;
    }
    engine::log("chapterID:%d", chapter->getID());
    m_chapterRequested = 1;
    pt()->cs_hgbz_chapter_info(chapter->getID());
}

// 20305: u8 result (the chapter state stored by the manager). 20325: u8 result (the challenged
// chapters stored by the manager).
void QZ_LayerPalaceTreasureMainMap::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // Starts at 0 and the return value below is not checked, so a reply that leaves it unset takes
    // the failure path.
    uint8_t result = 0;
    QZ_Replies::result(data, result);
    if (number == kChallengeInfoReply) {
        if (result == 1) updateChallengeState();
        return;
    }
    if (result != 1) {
        // A failure also ends the pending request, so a later success meant for someone else does
        // not open a screen here.
        m_chapterRequested = 0;
        BloodWarView::toastKey("90000242");
        return;
    }
    if (!m_chapterRequested) return;
    // Cleared before the push, so one tap opens at most one chapter screen.
    m_chapterRequested = 0;
    // The push goes to the main screen because this map is only a child inside its scroll view.
    // With no such ancestor nothing opens.
    if (auto* main = engine::findAncestor<QZ_LayerPalaceTreasureMain>(this))
        main->pushLayer(QZ_LayerPalaceTreasureBattle::create(pt()->getCurChapterID()), false);
}
