/*
 * Fills and drives a ranking board of ten rows and four star tabs, which shows either today's or
 * yesterday's list. A tab or day switch only sends a request through QZ_EventManager; the list and
 * its star are stored in the climb record when the reply is handled, and a later show or refill
 * draws them. No field holds the day shown: it is read back from which of the two day buttons is
 * visible. The layout nodes must therefore be bound before anything is drawn.
 */
#include "Game/Dungeon/QZ_HuaRongRankBoard.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_EventRole.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {
// Keys under which show registers the two tab looks in the sprite frame cache and setStarFrame
// finds them again.
constexpr const char* kNormalFrame = "normalItem";
constexpr const char* kSelectFrame = "selectItem";

// N comes from the array itself, so the same code accepts ten row names or four tab names. A
// negative index means the name does not fit the format, and bind then tries the next array.
template <class T, size_t N>
bool bindNumbered(const std::string& name, const char* format, T* (&fields)[N], engine::Node* node) {
    int i = QZ_LayoutBinding::numberedIndex(name, format, 0, static_cast<int>(N));
    if (i < 0) return false;
    engine::assignMember(fields[i], node);
    return true;
}

void wait(const char* key, float seconds) {
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str(), seconds);
}

engine::Sprite* normalSprite(engine::MenuItemSprite* item) {
    return item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
}
}  // namespace

// Covers a board destroyed while still open. It gives up the references but, unlike close, does
// not detach the root from its parent.
QZ_HuaRongRankBoard::~QZ_HuaRongRankBoard() {
    releaseMembers();
    engine::safeRelease(m_root);
}

void QZ_HuaRongRankBoard::releaseMembers() {
    QZ_RELEASE_MEMBER_ARRAY(m_pBoard);
    QZ_RELEASE_MEMBER_ARRAY(m_pUserName);
    QZ_RELEASE_MEMBER_ARRAY(m_pScore);
    QZ_RELEASE_MEMBER_ARRAY(m_pReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pStarItem);
    engine::safeRelease(m_pTodayMenu);
    engine::safeRelease(m_pYesdayMenu);
    engine::safeRelease(m_pTextList);
}

bool QZ_HuaRongRankBoard::bind(const std::string& name, engine::Node* node) {
    if (name == "m_pTodayMenu") return engine::assignMember(m_pTodayMenu, node), true;
    if (name == "m_pYesdayMenu") return engine::assignMember(m_pYesdayMenu, node), true;
    if (name == "m_pTextList") return engine::assignMember(m_pTextList, node), true;
    return bindNumbered(name, "m_pBoard%d", m_pBoard, node) || bindNumbered(name, "m_pUserName%d", m_pUserName, node) ||
           bindNumbered(name, "m_pScore%d", m_pScore, node) || bindNumbered(name, "m_pReward%d", m_pReward, node) ||
           bindNumbered(name, "m_pStarItem%d", m_pStarItem, node);
}

int QZ_HuaRongRankBoard::starOf(uint8_t star) { return std::clamp<int>(star, 1, kStars); }

// The visible button offers the other day, so a visible today button means yesterday's list is
// shown. Without a bound button the answer is today.
bool QZ_HuaRongRankBoard::showsYesterday() const { return m_pTodayMenu && m_pTodayMenu->isVisible(); }

void QZ_HuaRongRankBoard::show(engine::Node* screen, QZ_EventData2* climb) {
    if (!m_root) {
        m_root = QZ_LayoutFile::readInto(screen, kLayout, screen);
        if (!m_root) return;
        m_root->retain();
        // A newly opened board starts on today's list; this has to precede refill, which picks the
        // list from this button.
        if (m_pTodayMenu) m_pTodayMenu->setVisible(false);
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        // The first tab's two images supply the frames for all four tabs.
        if (engine::MenuItemSprite* first = m_pStarItem[0]) {
            if (auto* n = dynamic_cast<engine::Sprite*>(first->getNormalImage()))
                if (n->displayFrame()) cache->addSpriteFrame(n->displayFrame(), kNormalFrame);
            if (auto* s = dynamic_cast<engine::Sprite*>(first->getSelectedImage()))
                if (s->displayFrame()) cache->addSpriteFrame(s->displayFrame(), kSelectFrame);
        }
    }
    refill(climb);
}

// Selection is shown by swapping the frame of the tab's normal image, not by a menu state. A
// missing tab, sprite or cached frame leaves the look unchanged.
void QZ_HuaRongRankBoard::setStarFrame(int index, const char* frameName) {
    if (index < 0 || index >= kStars) return;
    engine::Sprite* sprite = normalSprite(m_pStarItem[index]);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

// Rows take colour A of the first board, the player's own row colour B of the last one; a star of
// 0 counts as 1 and one past 4 as 4, so the reward table and the tabs are never read outside.
void QZ_HuaRongRankBoard::refill(QZ_EventData2* climb) {
    if (!m_root || !climb) return;
    engine::Color3B colourA = m_pBoard[0] ? m_pBoard[0]->getColor() : engine::Color3B();
    engine::Color3B colourB = m_pBoard[kRows - 1] ? m_pBoard[kRows - 1]->getColor() : colourA;
    bool yesterdays = showsYesterday();
    engine::Array* list = yesterdays ? climb->getLastRankList() : climb->getCurRankList();
    const std::string own = QZ_RoleData::getInstance()->getName();
    // A list of 25 shows its first ten entries; with 3 entries, rows 3 to 9 are blanked so that no
    // text of an earlier list remains.
    unsigned shown = std::min<unsigned>(list->count(), kRows);
    for (unsigned i = 0; i < kRows; ++i) {
        auto* role = i < shown ? static_cast<QZ_EventRole*>(list->objectAtIndex(i)) : nullptr;
        if (m_pUserName[i]) m_pUserName[i]->setString(role ? role->name : " ");
        if (m_pScore[i]) m_pScore[i]->setString(role ? QZ_Format::fillKey(m_texts.score, role->getSore()) : " ");
        if (m_pBoard[i]) m_pBoard[i]->setColor(role && role->name == own ? colourB : colourA);
    }
    if (m_pTextList) m_pTextList->setString(QZ_TextMgr::getText(yesterdays ? "10000801" : "10000802"));
    uint8_t raw = yesterdays ? climb->getLastStar() : climb->getCurStar();
    // Levels count from 1 and the reward rows and tabs from 0: a raw star of 0 gives d = 1 and
    // index 0, a raw 7 gives d = 4 and index 3.
    int d = starOf(raw);
    engine::log("curstar %d %d", climb->getCurStar(), d);
    for (int i = 0; i < kRows; ++i)
        if (m_pReward[i]) m_pReward[i]->setString(climb->getReward(d - 1, i));
    setStarFrame(d - 1, kSelectFrame);
}

// Only the old tab is reset here; the new one lights up in refill, from the star in the reply.
// Going from star 2 to 4 resets index 1 now and selects index 3 later.
void QZ_HuaRongRankBoard::starTab(QZ_EventData2* climb, uint8_t star) {
    if (!climb) return;
    wait(m_texts.tabWait, m_texts.tabWaitSeconds);
    bool yesterdays = showsYesterday();
    uint8_t previous = yesterdays ? climb->getLastStar() : climb->getCurStar();
    QZ_EventManager* events = QZ_EventManager::getInstence();
    if (yesterdays) events->cs_hron_last_rank_list(star);
    else events->cs_hron_cur_rank_list(star);
    setStarFrame(starOf(previous) - 1, kNormalFrame);
}

// The buttons flip before the reply arrives, so the refill that follows it reads yesterday's list.
// The star of today's list is carried over: from star 3 today, star 3 of yesterday is requested,
// which matches the tab already lit.
void QZ_HuaRongRankBoard::yesterday(QZ_EventData2* climb) {
    if (!climb) return;
    wait(m_texts.yesterdayWait, m_texts.dayWaitSeconds);
    if (m_pTodayMenu) m_pTodayMenu->setVisible(true);
    if (m_pYesdayMenu) m_pYesdayMenu->setVisible(false);
    QZ_EventManager::getInstence()->cs_hron_last_rank_list(climb->getCurStar());
}

// The mirror of yesterday: the star carried over is that of yesterday's list.
void QZ_HuaRongRankBoard::today(QZ_EventData2* climb) {
    if (!climb) return;
    wait(m_texts.todayWait, m_texts.dayWaitSeconds);
    if (m_pTodayMenu) m_pTodayMenu->setVisible(false);
    if (m_pYesdayMenu) m_pYesdayMenu->setVisible(true);
    QZ_EventManager::getInstence()->cs_hron_cur_rank_list(climb->getLastStar());
}

void QZ_HuaRongRankBoard::close() {
    if (!m_root) return;
    // The board's own reference to the root is dropped last, so the node is still alive while it
    // is being detached.
    releaseMembers();
    m_root->removeFromParentAndCleanup(true);
    engine::safeRelease(m_root);
}
