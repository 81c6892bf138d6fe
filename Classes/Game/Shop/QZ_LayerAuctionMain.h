// The gold auction screen: the items on offer, the selected item's prices, count-downs, bidder
// and bid log, the bid box and the automatic bid; a header with the player's gold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Shop/p_auctionLog.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"
#include "engine/TextFieldDelegate.h"

class RichBox;
class TableView;
namespace engine {
class ControlButton;
class EditBox;
class LabelTTF;
}  // namespace engine

// Layouts "ccbfiles/gui_auction_main.ccbi" and, for the row size, "ccbfiles/obj_auction_list.ccbi".
// The manager reads each reply before the screen. Closing pops only this screen.
class QZ_LayerAuctionMain : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public engine::EditBoxDelegate,
                            public engine::TextFieldDelegate {
public:
    static QZ_LayerAuctionMain* create();
    ~QZ_LayerAuctionMain() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void updateItemList();
    void updateCurItemInfo();
    void updateTime(float dt);
    void updateMsgList();
    void updateAutoBidInfo();

    void onCloseClick(engine::Ref* sender, unsigned event);
    void onBiddingClick(engine::Ref* sender, unsigned event);
    void onStartAutoBidding(engine::Ref* sender, unsigned event);
    void onStopAutoBidding(engine::Ref* sender, unsigned event);
    void onRefreshClick(engine::Ref* sender, unsigned event);
    void onDetailClose(engine::Ref* sender, unsigned event);
    void onDetailShow(engine::Ref* sender, unsigned event);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return static_cast<unsigned>(m_ids.size()); }
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;

    // An edit box's text as a whole number: its leading digits (none: 0), at most 2^31 - 1.
    static uint32_t readWholeNumber(const std::string& text);
    // The bid log's lines: the template (already markup, a name, a bid and an item name) filled per
    // entry, the names escaped, joined with "\n".
    static std::string logText(const std::string& lineTemplate, const std::vector<p_auctionLog>& logs,
                               const std::string& itemName);

    uint16_t getSelectedId() const { return m_selId; }
    float getSyncCountDown() const { return m_syncCountDown; }
    TableView* getTable() const { return m_table; }
    RichBox* getLogBox() const { return m_box; }
    const std::vector<uint16_t>& getShownIds() const { return m_ids; }

private:
    QZ_LayerAuctionMain();
    using QZ_LayerWindow::init;
    bool init() override;
    void setupEdit(engine::EditBox* box);
    // Reads a box as a whole number and writes it back as "%d".
    uint32_t readBox(engine::EditBox* box);
    void showWait();
    void vipBox(const std::string& text);

    std::vector<uint16_t> m_ids;
    uint16_t m_selId = 0;
    float m_syncCountDown = 0;
    bool m_waiting = false;  // the screen's own wait mask is up
    std::string m_lineTemplate;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // retained
    RichBox* m_box = nullptr;      // retained

    engine::LabelTTF* m_pMoney = nullptr;
    engine::LabelTTF* m_pFreezeMoney = nullptr;
    engine::LabelTTF* m_pCurMyBidMoney = nullptr;
    engine::Node* m_pCurItemIcon = nullptr;
    engine::LabelTTF* m_pCurItemName = nullptr;
    engine::LabelTTF* m_pStartPrice = nullptr;
    engine::Node* m_pItemScroll = nullptr;
    engine::LabelTTF* m_pCurPrice = nullptr;
    engine::LabelTTF* m_pCurBidder = nullptr;
    engine::LabelTTF* m_pHammerTime = nullptr;
    engine::LabelTTF* m_pEndTime = nullptr;
    engine::LabelTTF* m_pStartTime = nullptr;
    engine::ControlButton* m_pButtonRefresh = nullptr;
    engine::Node* m_pMsgScroll = nullptr;
    engine::Node* m_pMsgIndDown = nullptr;
    engine::Node* m_pMsgIndUp = nullptr;
    engine::ControlButton* m_pButtonStartAutoBidding = nullptr;
    engine::ControlButton* m_pButtonStopAutoBidding = nullptr;
    engine::ControlButton* m_pButtonAutoBiddingMask = nullptr;
    engine::EditBox* m_pEditPrice = nullptr;
    engine::EditBox* m_pEditMaxPrice = nullptr;
    engine::EditBox* m_pEditIncPrice = nullptr;
    engine::Node* m_pAutoBidTip = nullptr;
    engine::Node* m_pNodeDetail = nullptr;
    engine::Node* m_pNodeSize = nullptr;  // of the row layout
};
