// What the three dungeon popups share: a chapter's dungeons in a list, fights, sweeps, the
// perfect-pass reward and the end-of-chapter prompts.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ChapterData;
class QZ_DungeonData;
class SerBuffer;
struct p_reward;
namespace engine {
class LabelTTF;
}

// The popup of one chapter set (or of explore encounters): one row per dungeon and a reward row,
// built from the chapter manager's records. A fight request registers 10207 until its reply; a
// won fight moves the set's frontier, marks the popup dirty and, once the fight scene has popped,
// the refresh runs the prompts: new-feature tip, perfect-pass box, end-of-chapter box (first clear
// only). It holds the chapter record, its dungeon array and the fight's dungeon for its life, so
// replies that arrive after the records were dropped elsewhere write nothing freed.
class QZ_DungeonPopup : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    // The texts and numbers a popup class differs by.
    struct Texts {
        uint16_t fightRequest;
        const char* fightWait;
        const char* nextWait;
        const char* noNextTitle;
        const char* noNextText;
        const char* noNextButton;
        const char* clearedNextOpen;
        const char* clearedLast;
        const char* endButton;
        const char* sweepFailures[6];  // results 2 to 7
    };
    // The role and dungeon values from before a fight or sweep.
    struct Snapshot {
        int level = 0;
        uint64_t exp = 0;
        int energy = 0;
        int discovery = 0;
        int bestScore = 0;
    };

    static constexpr uint16_t kNoDungeon = 0xFFFF;
    static constexpr float kFightWait = 20.0f;
    static constexpr float kSweepWait = 15.0f;
    static constexpr float kNextWait = 15.0f;
    static constexpr float kRewardWait = 30.0f;
    static constexpr float kScrollSeconds = 0.5f;
    // Chapters with more dungeons than this scroll on refresh.
    static constexpr unsigned kScrollFrom = 4;

    ~QZ_DungeonPopup() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint8_t getType() const { return m_type; }
    virtual void setType(uint8_t type) { m_type = type; }
    QZ_ChapterData* getChapterData() const { return m_chapter; }
    void setChapterData(QZ_ChapterData* chapter);

    virtual void onGoBattle(QZ_DungeonData* dungeon);
    virtual void onSweepGo(QZ_DungeonData* dungeon);
    virtual void getReward(engine::Ref* sender);
    virtual void showNextChapter(engine::Ref* sender);
    virtual void goMessageBox(engine::Ref* sender);
    void onDowninfloNextClick(engine::Ref* sender);
    void onDowninfoCloseClick(engine::Ref* sender);
    void onDowninfloNextControl(engine::Ref* sender, unsigned int event);
    void onDowninfoCloseControl(engine::Ref* sender, unsigned int event);
    // One reward block (no presence field) into the record.
    void onSetReward(p_reward* reward, SerBuffer* buffer);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onResetWnd() override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    TableView* getTableView() const { return m_table; }
    engine::Array* getDungeons() const { return m_dungeons; }
    uint16_t getChapterID() const { return m_chapterID; }
    uint16_t getLastDungeonID() const { return m_lastDungeon; }
    unsigned getRowCount() const { return m_rowCount; }
    bool isChapterCleared() const { return m_cleared; }
    bool isNextChapterOpen() const { return m_nextOpen; }
    const Snapshot& getSnapshot() const { return m_snapshot; }
    float getScrollDelta() const { return m_scrollDelta; }

protected:
    QZ_DungeonPopup(const Texts& texts, QZ_ChapterManager::SetKind set) : m_texts(texts), m_setKind(set) {}
    using QZ_LayerWindow::init;
    // Registers 10209 and 10215, reads the layout, builds the list.
    bool init(QZ_ChapterData* chapter, uint8_t type);
    QZ_ChapterSet& chapterSet() const;
    void listen(uint16_t number);
    void takeSnapshot(QZ_DungeonData* dungeon, bool withStars);
    void setDungeons(engine::Array* dungeons);
    // The list view in "scrollsize", added with that z-order.
    void buildList(int zOrder);
    // The container to (0, y) over 0.5 s; the tutorial pointer follows on the normal popup.
    void scrollTo(int index);
    void onMoveOver();
    // The reward row of row count - 1 (and the give-up row of an encounter).
    virtual engine::Node* makeRewardRow(unsigned idx);
    virtual void fillDungeonRow(TableViewCell* cell, unsigned idx);
    // Whether this popup runs the chapter-set refresh (the encounter popup only for normal chapters).
    virtual bool refreshesChapter() const { return m_chapter != nullptr; }
    // The normal popup: the tutorial pointer follows its list and its fight replies complete the
    // running tutorial step.
    virtual bool followsTutorialPointer() const { return false; }
    void completeTutorialStep();

    void onFightReply(SerBuffer* buffer);
    void onSweepReply(SerBuffer* buffer);
    void onPerfectRewardReply(SerBuffer* buffer);
    void onNextChapterReply();
    virtual void onOtherReply(uint16_t number, SerBuffer* buffer);
    // The box of a cleared chapter, or of no chapter at all (its button then closes the popup).
    void showEndBox(bool closeOnButton);

    Texts m_texts;
    QZ_ChapterManager::SetKind m_setKind;
    QZ_ChapterData* m_chapter = nullptr;  // retained
    uint8_t m_type = 0;
    uint16_t m_chapterID = 0;
    engine::Array* m_dungeons = nullptr;  // retained
    unsigned m_rowCount = 0;
    engine::Size m_rowSize;
    uint16_t m_reloadChapter = 0;
    uint16_t m_lastDungeon = kNoDungeon;
    Snapshot m_snapshot;
    QZ_DungeonData* m_fightDungeon = nullptr;  // retained
    bool m_cleared = false;
    bool m_nextOpen = false;
    int m_storedLevel = 0;
    float m_scrollDelta = 0.0f;

    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pChapterText = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    TableView* m_table = nullptr;  // a child of "scrollsize"
};
