// The red cliff island detail panel: name, owner, output, next fight, both sides' ships, the
// own cool-down, join or leave, and a page of the island's fight reports.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffPopupListener.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;
namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Redraws from the manager's island detail. While its leave confirmation or a fight popup is
// open no ship in the slots can be tapped. Also reads the fort fight push 16455 itself.
class QZ_NodeIslandDetail : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public RedCliffPopupListener {
public:
    static constexpr const char* kMemberLayout = "ccbfiles/obj_battleship_member.ccbi";
    static constexpr const char* kReportLayout = "ccbfiles/obj_battleship_report.ccbi";
    static constexpr const char* kIslandLayout = "ccbfiles/obj_battleship_island.ccbi";
    static constexpr int kSlots = 5;
    // The fort's fight count-down asks again at most this often while its time is past.
    static constexpr int64_t kAskAgain = 5;

    static QZ_NodeIslandDetail* create(uint16_t islandId, bool inFort);
    ~QZ_NodeIslandDetail() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void removeFightMes() override;
    void removeBackMes() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void checkJoniButton();
    void checkLeftTime();
    void refreshShip();
    void TimeTick(float dt);
    void updateLefttime(float dt);
    void checkMyLife(float dt);

    void onCloseClick(engine::Ref*);
    void onJoinClick(engine::Ref*, unsigned int);
    void onBackCampClick(engine::Ref*, unsigned int);
    void onReportClick(engine::Ref*, unsigned int);
    void onInfoClick(engine::Ref*, unsigned int);

    bool isInFort() const { return m_inFort; }
    bool isOwnShipSunk() const { return m_ownShipSunk; }
    bool isBackConfirmOpen() const { return m_backConfirmOpen; }
    bool isFightMessageOpen() const { return m_fightMessageOpen; }
    uint64_t getCoolDown() const { return m_coolDown; }
    const std::string& getFightText() const { return m_fightText; }
    TableView* getTable() const { return m_table; }
    // The ship node in north (camp 3) or south slot 1 to 5, or null.
    engine::Node* shipAt(bool north, int slot) const;

private:
    QZ_NodeIslandDetail() = default;
    bool init(uint16_t islandId, bool inFort);
    void setShipsClickable();
    void stopCoolDown();
    void onFortFight(SerBuffer* buffer);

    uint16_t m_islandId = 0;
    bool m_inFort = false;
    bool m_ownShipSunk = false;
    bool m_backConfirmOpen = false;
    bool m_fightMessageOpen = false;
    uint64_t m_coolDown = 0;
    uint32_t m_killRoleId = 0;
    uint16_t m_killCount = 0;
    std::string m_fightText;
    unsigned m_rows = 0;
    int64_t m_lastAsk = -1;  // server time of the last fort info asked by the count-down
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_pNodeScroll

    engine::LabelTTF* m_pLabelIslandName = nullptr;
    engine::LabelTTF* m_pLabelRoberName = nullptr;
    engine::LabelTTF* m_pLabelProduce = nullptr;
    engine::LabelTTF* m_pLabelAttackName = nullptr;
    engine::LabelTTF* m_pLabelDefName = nullptr;
    engine::LabelTTF* m_pLabelAttackFight = nullptr;
    engine::LabelTTF* m_pLabelDefFight = nullptr;
    engine::LabelTTF* m_pLabelFightTime = nullptr;
    engine::LabelTTF* m_backTime = nullptr;
    engine::Node* m_pNodeScrollAtk = nullptr;
    engine::Node* m_pNodeScrollDef = nullptr;
    engine::ControlButton* m_pButtonJoin = nullptr;
    engine::ControlButton* m_pButtonBackCamp = nullptr;
    engine::Node* m_pNodeViewList = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    engine::Node* m_pNorthTeam[kSlots] = {};
    engine::Node* m_pSouthTeam[kSlots] = {};
    engine::Node* m_viewNodeSize = nullptr;
};
