// The king contest's main screen (PvP screen 34).
#pragma once

#include <cstdint>
#include <climits>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_KingFightUnit;
class QZ_LayerKingRank;
class QZ_LayerKingReport;
class SerBuffer;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}

// Layout "gui_main_king". Shows the contest from QZ_KingDataManager: one panel (VIP too low,
// signed up, sign-up open, closed) and the count-down, or while fights are under way the live
// list. Receives the new-fight pushes for the manager and reads the history and ranking replies
// for the screens it opens. Only the newest king screen sends the quit when it goes.
class QZ_LayerKing : public QZ_LayerWindow,
                     public engine::SelectorResolver,
                     public TableViewDataSource,
                     public TableViewDelegate {
public:
    static QZ_LayerKing* create();
    ~QZ_LayerKing() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    void onDetailClick(engine::Ref* sender, unsigned int event);
    void onLastRankClick(engine::Ref* sender, unsigned int event);
    void onReportClick(engine::Ref* sender, unsigned int event);
    void onJoinClick(engine::Ref* sender, unsigned int event);
    void onChargeClick(engine::Ref* sender, unsigned int event);
    void onRankClick(engine::Ref* sender, unsigned int event);
    void onAddBuffClick(engine::Ref* sender, unsigned int event);
    void onFullClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

    void timeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    // Reads 12151 and opens or refreshes the history screen.
    void sc_King_history(SerBuffer* buffer);
    // Reads 12161 and opens or refreshes the ranking screen.
    void sc_king_rank(SerBuffer* buffer);
    // Adds the stage header of the fight's group to the list at index (appended: the next stage).
    static void addDescribe(QZ_KingFightUnit* fight, engine::Array* list, unsigned index);
    void removeReport() { m_report = nullptr; }
    void removeRank() { m_rank = nullptr; }
    QZ_LayerKingReport* getReport() const { return m_report; }
    QZ_LayerKingRank* getRank() const { return m_rank; }
    TableView* getLiveTable() const { return m_table; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Screens made so far in this process (the creation index of the next).
    static int createdCount() { return s_created; }

private:
    QZ_LayerKing();
    void showTime(int64_t seconds);
    void refreshLive();
    void playReplay(SerBuffer* buffer);

    static int s_created;
    int m_index;
    int64_t m_lastAsk = INT64_MIN;  // server time of the last enter the count-down sent
    QZ_LayerKingReport* m_report = nullptr;  // open over this screen, or none
    QZ_LayerKingRank* m_rank = nullptr;
    TableView* m_table = nullptr;  // a child of "m_pNodeGoing"
    unsigned m_shownRows = 0;
    engine::Size m_rowSize;
    engine::LabelTTF* m_pChapterTile = nullptr;
    engine::LabelTTF* m_pRand = nullptr;
    engine::LabelTTF* m_pTimeStr = nullptr;
    engine::LabelTTF* m_pLastRank = nullptr;
    engine::LabelTTF* m_pLastRankName = nullptr;
    engine::LabelTTF* m_pNowRank = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pAddBuff = nullptr;
    engine::LabelTTF* m_pFightDiscribe = nullptr;
    engine::Node* m_pNodeNeedVip = nullptr;
    engine::Node* m_pNodeJoin = nullptr;
    engine::Node* m_pNodeJoined = nullptr;
    engine::Node* m_pNodeFull = nullptr;
    engine::Node* m_pGoing = nullptr;
    engine::Node* m_pNodeGoing = nullptr;
    engine::Node* m_pNodeRank = nullptr;
    engine::ControlButton* m_pButton = nullptr;
};
