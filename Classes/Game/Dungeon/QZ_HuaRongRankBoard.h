// The floor-climbing ranking board both climb screens open over themselves.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class LabelTTF;
class MenuItemSprite;
class Node;
}
class QZ_EventData2;

// The board's layout is read with the screen as owner: the screen's binding hook hands the members
// here (bind), so they land in the same fields each time it opens, and close empties them. The
// screen resolves the selectors and calls the operations below.
class QZ_HuaRongRankBoard {
public:
    // The texts and wait times of the owning screen.
    struct Texts {
        const char* tabWait;
        float tabWaitSeconds;
        const char* yesterdayWait;
        const char* todayWait;
        float dayWaitSeconds;
        const char* score;
    };
    static constexpr int kRows = 10;
    static constexpr int kStars = 4;
    static constexpr const char* kLayout = "ccbfiles/gui_huarong_rank.ccbi";

    explicit QZ_HuaRongRankBoard(const Texts& texts) : m_texts(texts) {}
    ~QZ_HuaRongRankBoard();
    QZ_HuaRongRankBoard(const QZ_HuaRongRankBoard&) = delete;
    QZ_HuaRongRankBoard& operator=(const QZ_HuaRongRankBoard&) = delete;

    bool isOpen() const { return m_root != nullptr; }
    engine::Node* getRoot() const { return m_root; }
    // Takes a board member; false for a name that is not the board's.
    bool bind(const std::string& name, engine::Node* node);
    // A rank list arrived: opens the board over the screen (owner of its layout) when it is not
    // open, then shows the list.
    void show(engine::Node* screen, QZ_EventData2* climb);
    void refill(QZ_EventData2* climb);
    // The star tabs (1 to 4) and the day switch: wait mask and request.
    void starTab(QZ_EventData2* climb, uint8_t star);
    void yesterday(QZ_EventData2* climb);
    void today(QZ_EventData2* climb);
    void close();
    // Whether yesterday's list is the one shown.
    bool showsYesterday() const;
    // The star level d of the list shown, clamped to 1 to 4 (0 counts as 1).
    static int starOf(uint8_t star);

private:
    void releaseMembers();
    void setStarFrame(int index, const char* frameName);

    Texts m_texts;
    engine::Node* m_root = nullptr;  // retained while open
    engine::Node* m_pBoard[kRows] = {};
    engine::LabelTTF* m_pUserName[kRows] = {};
    engine::LabelTTF* m_pScore[kRows] = {};
    engine::LabelTTF* m_pReward[kRows] = {};
    engine::MenuItemSprite* m_pStarItem[kStars] = {};
    engine::Node* m_pTodayMenu = nullptr;
    engine::Node* m_pYesdayMenu = nullptr;
    engine::LabelTTF* m_pTextList = nullptr;
};

// The board's seven selectors in a screen that owns a board named m_board and a climb record
// named m_climb: declared in the class, defined in its source, resolved in its menu hook.
#define QZ_HUARONG_BOARD_HANDLERS()                     \
    void onStarOneListClick(engine::Ref* sender);       \
    void onStarTowListClick(engine::Ref* sender);       \
    void onStarThreeListClick(engine::Ref* sender);     \
    void onStarFourListClick(engine::Ref* sender);      \
    void onYesTayMenu(engine::Ref* sender);             \
    void onTodayClick(engine::Ref* sender);             \
    void onRankCloseClick(engine::Ref* sender)
#define QZ_HUARONG_BOARD_DEFINE(CLASS)                                                       \
    void CLASS::onStarOneListClick(engine::Ref*) { m_board.starTab(m_climb, 1); }           \
    void CLASS::onStarTowListClick(engine::Ref*) { m_board.starTab(m_climb, 2); }           \
    void CLASS::onStarThreeListClick(engine::Ref*) { m_board.starTab(m_climb, 3); }         \
    void CLASS::onStarFourListClick(engine::Ref*) { m_board.starTab(m_climb, 4); }          \
    void CLASS::onYesTayMenu(engine::Ref*) { m_board.yesterday(m_climb); }                  \
    void CLASS::onTodayClick(engine::Ref*) { m_board.today(m_climb); }                      \
    void CLASS::onRankCloseClick(engine::Ref*) { m_board.close(); }
#define QZ_HUARONG_BOARD_BIND(CLASS)                                \
    QZ_BIND_MENU("onStarOneListClick", CLASS::onStarOneListClick);     \
    QZ_BIND_MENU("onStarTowListClick", CLASS::onStarTowListClick);     \
    QZ_BIND_MENU("onStarThreeListClick", CLASS::onStarThreeListClick); \
    QZ_BIND_MENU("onStarFourListClick", CLASS::onStarFourListClick);   \
    QZ_BIND_MENU("onYesTayMenu", CLASS::onYesTayMenu);                 \
    QZ_BIND_MENU("onTodayClick", CLASS::onTodayClick);                 \
    QZ_BIND_MENU("onRankCloseClick", CLASS::onRankCloseClick)
