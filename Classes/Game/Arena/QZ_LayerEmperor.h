// The emperor contest's main screen (PvP screen 35).
#pragma once

#include <climits>
#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class Array;
class LabelTTF;
class Sprite;
}

// Layout "gui_main_kingup". Shows the eight-player bracket from QZ_EmperorDataManager with its
// heads and lines, the emperor, stage and bout, the count-down, the player's bet and the bet and
// replay buttons of each position; while a stage is fought a live panel lists every bout the
// server pushes. Only the newest emperor screen sends the quit when it goes.
class QZ_LayerEmperor : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    static constexpr int kPositions = 7;
    static constexpr int kLiveActionTag = 2;

    static QZ_LayerEmperor* create();
    ~QZ_LayerEmperor() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onResetWnd() override;

    template <int Pos>
    void onReplayClick(engine::Ref*, unsigned int);
    template <int Pos>
    void onBetClick(engine::Ref*, unsigned int);
    void onBetResultClick(engine::Ref* sender, unsigned int event);
    void onDetailClick(engine::Ref* sender, unsigned int event);
    void onCloseLiveClick(engine::Ref* sender);

    void tickTime(float dt);
    void onLiveOver();
    void onRestLive();
    void onReportOver() {}
    void structRePlayList(engine::Array* list, SerBuffer* buffer);
    void sc_emperor_replay(SerBuffer* buffer);
    void sc_emperor_broadcast_fightinfo(SerBuffer* buffer);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getLiveTable() const { return m_table; }
    engine::Array* getLiveList() const { return m_live; }

private:
    QZ_LayerEmperor();
    void betWindowCheck();
    void showBetButtons(int from, int to);

    static int s_created;
    int m_index;
    int64_t m_lastAsk = INT64_MIN;  // server time of the last enter the count-down sent
    engine::Array* m_live = nullptr;  // retained
    TableView* m_table = nullptr;     // a child of "m_pNodeGoing"
    unsigned m_shownRows = 0;
    engine::Size m_rowSize;
    engine::LabelTTF* m_pTimeCount = nullptr;
    engine::LabelTTF* m_pRound = nullptr;
    engine::LabelTTF* m_pBetRole = nullptr;
    engine::LabelTTF* m_pBetCoin = nullptr;
    engine::LabelTTF* m_pEmperorName = nullptr;
    engine::Sprite* m_pLine[8] = {};
    engine::Sprite* m_pLine2[4] = {};
    engine::Sprite* m_pLine3[2] = {};
    engine::Node* m_pNode[8] = {};
    engine::Node* m_pNodeEmperor = nullptr;
    engine::Node* m_pReplayBt[kPositions] = {};
    engine::Node* m_pBetBt[kPositions] = {};
    engine::Node* m_pNodeGoing = nullptr;
    engine::Node* m_pNodeLive = nullptr;
    engine::Node* m_pNodeClose = nullptr;
};
