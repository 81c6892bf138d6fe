/*
 * Shows one chapter as a vertical table, a row per dungeon and a reward row at the end, and leads
 * the player on to the next chapter. init reads the layout, measures a row and builds the table;
 * onResetWnd later reloads it, scrolls towards a dungeon without stars and starts the prompts. The
 * prompts come in order: the tip for a new level, the perfect-pass reward, the end of the chapter.
 * Going on to the next chapter stores its id in m_reloadChapter and requests its state, and the
 * following refresh compares that id with m_chapterID to decide how to scroll. Row size and row
 * count must be set before the table loads, since cells and scroll offsets are computed from them.
 */
#include "Game/Campaign/QZ_DungeonPopup.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace CampaignIds;
using CampaignText::text;

QZ_DungeonPopup::~QZ_DungeonPopup() {
    // The listeners are registered with this object as their target, so they are withdrawn before
    // anything else is let go. m_table is not released here: it is held as a child of
    // m_pScrollSize.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_chapter);
    engine::safeRelease(m_dungeons);
    engine::safeRelease(m_fightDungeon);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pChapterText);
    engine::safeRelease(m_pScrollSize);
}

// Called while the layout is read, once per named node. A name the layout does not contain leaves
// its member unset, which is why the label and the scroll node are tested before use.
bool QZ_DungeonPopup::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_title", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("chapterText", engine::LabelTTF*, m_pChapterText);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, m_pScrollSize);
    return false;
}

engine::SEL_MenuHandler QZ_DungeonPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("downinfoClose", QZ_DungeonPopup::onDowninfoCloseClick);
    return nullptr;
}

// downinfoClose is bound here and in the menu resolver, so the layout may use either kind of
// button; the control handlers just forward to the menu ones.
engine::SEL_ControlHandler QZ_DungeonPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("downinfoNext", QZ_DungeonPopup::onDowninfloNextControl);
    QZ_BIND_CONTROL("downinfoClose", QZ_DungeonPopup::onDowninfoCloseControl);
    return nullptr;
}

void QZ_DungeonPopup::setChapterData(QZ_ChapterData* chapter) { engine::assignRetained(m_chapter, chapter); }

// Array and row count have to change together. The extra row is the reward row: 10 dungeons give
// 11 rows, and a null array still gives 1.
void QZ_DungeonPopup::setDungeons(engine::Array* dungeons) {
    engine::assignRetained(m_dungeons, dungeons);
    m_rowCount = (m_dungeons ? m_dungeons->count() : 0) + 1;
}

// Dungeons, chapter order and the frontier are looked up through this set, so m_setKind decides
// which campaign the popup works on.
QZ_ChapterSet& QZ_DungeonPopup::chapterSet() const { return QZ_ChapterManager::getInstance()->set(m_setKind); }

void QZ_DungeonPopup::listen(uint16_t number) {
    CampaignWire::listen(this, number, callfuncND_selector(QZ_DungeonPopup::onServerMsgRecv));
}

bool QZ_DungeonPopup::init(QZ_ChapterData* chapter, uint8_t type) {
    if (!QZ_LayerWindow::init()) return false;
    setChapterData(chapter);
    m_type = type;
    m_cleared = false;
    m_nextOpen = false;
    // Remembered so that onResetWnd can tell whether the level has changed since.
    m_storedLevel = QZ_RoleData::getInstance()->getLevel();
    m_lastDungeon = kNoDungeon;
    // A row made without a dungeon serves only to measure the cell size; it is not added to the
    // popup. The size must be known before buildList loads the table.
    if (QZ_NodeDungeonUnit* measure = QZ_NodeDungeonUnit::create(nullptr, type)) m_rowSize = measure->getCellSize();
    listen(kPerfectRewardReply);
    listen(kSweepReply);
    // Binds m_pScrollSize, without which buildList returns at once, so it comes before it.
    QZ_LayoutFile::readInto(this, kPopupLayout, this);
    // A popup without a chapter is valid: it gets no list here, and showNextChapter answers it
    // with a box whose button closes it.
    if (!chapter) return true;
    m_chapterID = chapter->getID();
    setDungeons(chapterSet().dungeons(m_chapterID));
    buildList(0);
    if (m_table && m_dungeons) {
        for (unsigned i = 0; i < m_dungeons->count(); ++i) {
            // Looks for the first dungeon without a star. When each one has a star, the list stays
            // at its start.
            if (static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(i))->getBestScore() != 0) continue;
            // An offset of 0 shows the end of the list, and negative values show rows further up.
            // The formula puts row i second from the bottom: with 11 rows and i = 4 it gives -5
            // rows, leaving row 5 below it. The last dungeon, i = 9, gives 0, the end. Rows 0 and
            // 1 need no move. The cast to float matters, as i is unsigned and the difference is
            // negative.
            if (i >= 2)
                m_table->setContentOffset(
                    engine::Point(0, (static_cast<float>(i) - m_rowCount + 2) * m_rowSize.height), false);
            break;
        }
    }
    if (m_pChapterText) m_pChapterText->setString(chapter->name);
    return true;
}

void QZ_DungeonPopup::buildList(int zOrder) {
    if (!m_pScrollSize) return;
    // Runs before the content size is read, so the table takes the size the node has after the
    // adjustment.
    PlatformHelper::convertScollerViewSuitable(m_pScrollSize);
    m_table = TableView::create(this, m_pScrollSize->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    m_pScrollSize->addChild(m_table, zOrder);
    // Comes last because loading asks this object for row count, size and cells, and lays them out
    // by the direction and fill order set above.
    m_table->reloadData();
}

engine::Size QZ_DungeonPopup::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_DungeonPopup::numberOfCellsInTableView(TableView*) { return m_rowCount; }

void QZ_DungeonPopup::tableCellTouched(TableView*, TableViewCell*) {}

TableViewCell* QZ_DungeonPopup::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Rows higher in the list come later in the drawing order, so the first row is the one on top.
    cell->setZOrder(-static_cast<int>(idx));
    // Indexes below the dungeon count are dungeons, the one after them is the reward row: with 10
    // dungeons, 0 to 9 and then 10. If the reward row cannot be made, the cell stays empty.
    unsigned dungeons = m_dungeons ? m_dungeons->count() : 0;
    if (idx < dungeons) {
        fillDungeonRow(cell, idx);
    } else if (engine::Node* row = makeRewardRow(idx)) {
        cell->addChild(row);
    }
    return cell;
}

// A dungeon is touchable once the dungeon it needs lies behind the set's frontier.
void QZ_DungeonPopup::fillDungeonRow(TableViewCell* cell, unsigned idx) {
    auto* dungeon = static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(idx));
    // Worked out anew each time the row is filled, so a reload is enough to show a moved frontier.
    // A dungeon that needs 105 stays closed while the frontier is 105 and opens at 106. The flag
    // is set before the row is created from the dungeon.
    dungeon->setIsCanTouch(dungeon->getActiveNeedPass() < chapterSet().nowDungeon());
    QZ_NodeDungeonUnit* row = QZ_NodeDungeonUnit::create(dungeon, m_type);
    if (!row) return;
    // Centres a row that is smaller than the measured cell: a width of 560 in a cell of 600 starts
    // at 20.
    engine::Size own = row->getCellSize();
    row->setPosition(engine::Point((m_rowSize.width - own.width) / 2, (m_rowSize.height - own.height) / 2));
    row->setTag(kTagRowNode);
    cell->addChild(row);
}

engine::Node* QZ_DungeonPopup::makeRewardRow(unsigned) {
    QZ_NodeReword* row = QZ_NodeReword::create(m_chapter, m_type);
    if (row) row->setTag(kTagRewardRow);
    return row;
}

// --- refresh

void QZ_DungeonPopup::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Cleared on each refresh; scrollTo sets it again if the tutorial pointer has to follow.
    m_scrollDelta = 0.0f;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (m_chapter) {
        // Must be compared before m_chapterID is updated below. After a request for chapter 6 from
        // chapter 5 the ids differ, and the list goes to the first dungeon without a star. Once
        // m_chapterID is 6 as well, later refreshes follow the last fought dungeon instead.
        bool sameChapter = m_reloadChapter == m_chapterID;
        int target = -1;
        if (refreshesChapter()) {
            m_nextOpen = false;
            setTouchEnabled(true);
            m_chapterID = m_chapter->getID();
            setDungeons(chapterSet().dungeons(m_chapterID));
            if (m_pChapterText) m_pChapterText->setString(m_chapter->name);
            // Here the next chapter is the one whose id is one higher, while onDowninfloNextClick
            // goes by position in the set's list.
            QZ_ChapterData* next = chapterSet().chapterByID(static_cast<uint16_t>(m_chapterID + 1));
            // Both conditions include equality: a chapter needing level 30 and chapter 5 opens at
            // exactly level 30 with chapter 5 reached. Without a next chapter the flag is false.
            m_nextOpen = next && static_cast<int>(role->getLevel()) >= next->getNeedLevel() &&
                         static_cast<int>(chapterSet().nowChapter()) >= next->getNeedPass();
        }
        unsigned count = m_dungeons ? m_dungeons->count() : 0;
        if (count > kScrollFrom) {
            if (sameChapter) {
                for (unsigned i = 0; i < count; ++i) {
                    if (static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(i))->getID() != m_lastDungeon) continue;
                    // Moves on only if the dungeon after the last fought one has no star yet.
                    // Replaying an old dungeon, or fighting the last of the chapter, leaves target
                    // at -1 and the list where it is.
                    if (i + 1 < count &&
                        static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(i + 1))->getBestScore() == 0)
                        target = static_cast<int>(i + 1);
                    break;
                }
            } else {
                for (unsigned i = 0; i < count; ++i)
                    if (static_cast<QZ_DungeonData*>(m_dungeons->objectAtIndex(i))->getBestScore() == 0) {
                        target = static_cast<int>(i);
                        break;
                    }
            }
        }
        if (followsTutorialPointer()) {
            engine::log("m_ndungeonid=%d, nowDungeonid=%d, index=%d, isreload=%d", m_lastDungeon,
                        QZ_ChapterManager::getInstance()->getNowDungeon(), target, sameChapter ? 0 : 1);
            engine::log("the isWillRun is %d, count is %d", target >= 0 ? 1 : 0, static_cast<int>(count));
        }
        // The reload goes back to the start: the place is kept, and the move runs from there.
        if (m_table) {
            engine::Point kept = m_table->getContentOffset();
            m_table->reloadData();
            m_table->setContentOffset(kept, false);
        }
        if (target >= 0) scrollTo(target);
    } else if (m_table) {
        m_table->reloadData();
    }
    // Clears leftover boxes, such as a wait box, before the prompts below open theirs; in the
    // other order it would remove them.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (static_cast<int>(role->getLevel()) != m_storedLevel) {
        // Stored first, so one change of level offers the tip once. When the tip is shown,
        // goMessageBox is handed to it as the callback, and the return keeps the prompts from
        // opening here as well.
        m_storedLevel = role->getLevel();
        if (QZ_LayerNewFuncTip::getIsGoNewTip(this, callfuncO_selector(QZ_DungeonPopup::goMessageBox))) return;
    }
    goMessageBox(nullptr);
}

void QZ_DungeonPopup::scrollTo(int index) {
    if (!m_table) return;
    // Index 0 goes to the very top: a view of 400 with 11 rows of 100 gives -700. Other rows are
    // placed second from the bottom, so index 5 gives -400.
    float y = index > 0 ? (static_cast<float>(index) - m_rowCount + 2) * m_rowSize.height
                        : m_table->getViewSize().height - m_rowCount * m_rowSize.height;
    float now = m_table->getContentOffset().y;
    // A larger offset lies further down the list, so a row above 0 only moves the list downwards.
    // From the top at -700, index 2 also gives -700 and nothing moves, while index 3 gives -600
    // and scrolls.
    if (index > 0 && y <= now) return;
    m_table->setContentOffsetInDuration(engine::Point(0, y), kScrollSeconds);
    if (index > 0 && followsTutorialPointer()) {
        // The delay equals the scroll time, so the pointer is shifted once, when the list has come
        // to rest. Going from -700 to -400 stores 300.
        m_scrollDelta = y - now;
        runAction(engine::Sequence::create(engine::DelayTime::create(kScrollSeconds),
                                           engine::CallFunc::create(this, callfunc_selector(QZ_DungeonPopup::onMoveOver)),
                                           nullptr));
    }
}

// The tutorial pointer (tag 1021 on the running scene) follows the list.
void QZ_DungeonPopup::onMoveOver() {
    // The pointer hangs on the scene and does not move with the table, so the distance is added by
    // hand. With no scene or no pointer nothing happens.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (engine::Node* pointer = scene ? scene->getChildByTag(kTagTutorialPointer) : nullptr)
        pointer->setPositionY(pointer->getPositionY() + m_scrollDelta);
}

// --- prompts

// The perfect-pass reward box while the chapter is perfect and its reward not taken; then the end
// of the chapter.
void QZ_DungeonPopup::goMessageBox(engine::Ref*) {
    // A chapter of another type than the popup's opens no prompt at all.
    if (!m_chapter || m_chapter->getType() != m_type) return;
    if (!m_chapter->getIsPerfectPass() || m_chapter->getPerfectRewarded()) {
        showNextChapter(nullptr);
        return;
    }
    // The second button leads on to showNextChapter, so declining the reward does not skip the end
    // of the chapter.
    QZ_Message::sharedQZ_Message()->showMessage(text("30000194"), text("30000193"), text("30000195"), text("30000196"),
                                                this, menu_selector(QZ_DungeonPopup::getReward),
                                                menu_selector(QZ_DungeonPopup::showNextChapter));
}

void QZ_DungeonPopup::getReward(engine::Ref*) {
    QZ_Message::sharedQZ_Message()->showMessage("", kRewardWait);
    // The reply has been listened for since init, so the request can go out directly.
    QZ_ChapterManager::getInstance()->cs_battle_perfect_reward(m_chapterID);
}

// Only after a first clear of the chapter (its last dungeon won with no star before).
void QZ_DungeonPopup::showNextChapter(engine::Ref*) {
    if (!m_chapter) {
        showEndBox(true);
        return;
    }
    // The snapshot's score is the one from before the fight: any star there means the chapter had
    // been finished already.
    if (!m_cleared || m_snapshot.bestScore != 0) return;
    if (m_nextOpen) {
        std::string body = QZ_Format::fillKey(m_texts.clearedNextOpen, m_pChapterText ? m_pChapterText->getString() : "");
        QZ_Message::sharedQZ_Message()->showMessage(text("30000198"), body.c_str(), text("30000199"), text("30000200"),
                                                    this, menu_selector(QZ_DungeonPopup::onDowninfloNextClick),
                                                    nullptr);
    } else {
        showEndBox(false);
    }
    // goMessageBox runs again on later refreshes; clearing the flag keeps the same win from
    // opening this box a second time.
    m_cleared = false;
}

// closeOnButton is true for a popup without a chapter, whose button then closes it. Otherwise the
// button gets no handler and the popup stays open. A missing chapter label puts an empty name into
// the text.
void QZ_DungeonPopup::showEndBox(bool closeOnButton) {
    std::string body = QZ_Format::fillKey(m_texts.clearedLast, m_pChapterText ? m_pChapterText->getString() : "");
    QZ_Message::sharedQZ_Message()->showMessage(
        text("30000198"), body.c_str(), text(m_texts.endButton), this,
        closeOnButton ? menu_selector(QZ_DungeonPopup::onDowninfoCloseClick) : nullptr);
}

// The chapter after the current one in the set's order; the popup shows it once its state came.
void QZ_DungeonPopup::onDowninfloNextClick(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    engine::Array* chapters = chapterSet().chapters();
    // The chapter is found by object, not by id. The invalid index is ruled out before 1 is added,
    // so an unlisted chapter ends, like the last one, in the message that there is no next.
    unsigned at = m_chapter ? chapters->indexOfObject(m_chapter) : engine::kInvalidIndex;
    auto* next = static_cast<QZ_ChapterData*>(at != engine::kInvalidIndex && at + 1 < chapters->count()
                                                  ? chapters->objectAtIndex(at + 1)
                                                  : nullptr);
    if (!next) {
        message->showMessage(text(m_texts.noNextTitle), text(m_texts.noNextText), text(m_texts.noNextButton));
        return;
    }
    message->showMessage(text(m_texts.nextWait), kNextWait);
    // m_chapterID keeps the old chapter for now; the difference between the two tells the next
    // refresh that a new chapter was loaded.
    m_reloadChapter = next->getID();
    // Registered here, before the request is sent, because init does not listen for this reply.
    listen(kChapterInfoReply);
    QZ_ChapterManager::getInstance()->cs_battle_info(next->getID(), m_type);
}

void QZ_DungeonPopup::onDowninfloNextControl(engine::Ref* sender, unsigned int) { onDowninfloNextClick(sender); }

// Back to the hub, which opens its map again.
void QZ_DungeonPopup::onDowninfoCloseClick(engine::Ref*) {
    // The hub is looked up through the parent, so this must happen while the popup is still
    // attached. keep holds a reference until the method ends, since popLayer may drop the last
    // other one. The hub is refreshed after the popup has gone.
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(getParent());
    engine::RetainScope keep(this);
    popLayer(false);
    if (hub) hub->onResetWnd();
}

void QZ_DungeonPopup::onDowninfoCloseControl(engine::Ref* sender, unsigned int) { onDowninfoCloseClick(sender); }
