// The recruitment card game: six cards, their prices, and the server's answers applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/General/sCallGeneralCard.h"
#include "engine/Array.h"
#include "engine/Node.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

// One unit of the cost section "callgeneral_cost.xml": tokens for a turn and their stand-in.
struct CallGeneralCost {
    uint32_t costItem = 0;      // the token item
    uint32_t num = 0;           // tokens for one turn
    uint32_t costBackItem = 0;  // the item that may stand in for missing tokens
    uint32_t costRatio = 0;     // stand-ins per missing token
};

// Created by the loading (which sends cs_card_get_list), destroyed on leaving the game. Every
// reply is read here first, then by the recruitment screen. Units 1 to 6 of the cost section
// price the first to the sixth card of a game; unit 1's token is the one counted and deducted.
// Main thread only.
class QZ_CallGeneralData : public engine::Ref {
public:
    static constexpr int kCards = 6;

    static QZ_CallGeneralData* getInstance();
    static void destroyInstance();

    virtual bool getcanCallGeneral() const { return m_canCallGeneral; }
    virtual void setcanCallGeneral(bool v) { m_canCallGeneral = v; }

    engine::Array* getCardArray() const { return m_cards; }
    sCallGeneralCard* queryCallGeneralCard(uint8_t pos) const;
    // 1 + the cards taken (1 ... 7); 1 without cards.
    int queryCurrentCallGeneralTurn() const;
    // 0 new deal, 1 shuffled, 2 between draws, 3 shuffled again, 4 all taken.
    int queryCurrentCallGeneralState() const;
    // Reads unit row into the cost record when it exists; the record either way.
    CallGeneralCost queryCallGeneralCost(uint8_t row);
    // The "num" of units turn ... 6 (a missing unit adds 0); 0 from turn 7.
    uint32_t queryAllCallGeneralNumber(uint8_t turn) const;
    sCallGeneralCard* queryNextFreeCallGeneralCard() const;
    sCallGeneralCard* queryNextUnTakedCallGeneralCard() const;
    bool queryCanPopupCostTip();
    std::string queryCallGeneralTakeTip();
    uint8_t getTakePos() const { return m_takePos; }
    static void convertDataToCard(sCallGeneralCard* card, kmCardType code, uint32_t value);

    void cs_card_get_list();
    void cs_card_draw(uint8_t pos);
    void cs_card_refresh();
    void cs_card_onekey();

    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_card_get_list(SerBuffer* b);
    void sc_card_draw(SerBuffer* b);
    void sc_card_refresh(SerBuffer* b);
    void sc_card_onekey(SerBuffer* b);
    // The pay dialog's confirm: the shop page of the recruitment tokens.
    void onConfirmPay(engine::Ref* sender);

    static const std::vector<uint16_t>& replyNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_CallGeneralData"};  // counted among the managers the loading tears down
    QZ_CallGeneralData();
    ~QZ_CallGeneralData() override;
    // The unit of that id, read fresh; false when the section has no such unit.
    static bool readCostUnit(uint8_t row, CallGeneralCost& out);
    void dealEmptyCards();
    // u16 count, count {u8 code, u32 value}, each filling the next free card, not taken.
    void fillFreeCards(ReplyReader& r);
    // The reconciling of a drawn card (11106, result 1), priced by the turn being drawn.
    void applyDraw(ReplyReader& r);
    void removeTokens(uint32_t count) const;
    void showPayDialog();

    bool m_canCallGeneral = false;
    uint8_t m_takePos = 0;
    CallGeneralCost m_cost;
    engine::Array* m_cards;  // sCallGeneralCard, in no fixed order
};
