// The PvP command panel: one entry per player-against-player mode with its state line; an entry
// opens the PvP container at the mode's screen, or asks the mode first and opens on its answer.
#pragma once

#include <cstdint>

#include "Game/Main/CommandMenuPanel.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class ScrollView;
}  // namespace engine

// Layouts "gui_main_command_3" (sequences "open" and "close") and "obj_command_list_3" (the
// entries, in a horizontal scroll view at touch priority -128 over "m_pNode", as wide as
// "scrollsize"; its menu "scroller"), both bound to the panel. The main scene makes the panel for each opening and
// drops it on close, so the numbers the constructor registers live only while it is open; the
// answers an entry waits for are registered by the entry and dropped on their arrival.
//
// Touches: single, at -128, swallowing. A touch that begins left of, right of or above
// "scrollsize" closes the panel through the main scene and is claimed; one inside or below is not.
class QZ_LayerPvpCommand : public CommandMenuPanel, public engine::SelectorResolver {
public:
    // The formatted lines' work buffers, and the blood war's toasts'.
    static constexpr size_t kLineBytes = 100;
    static constexpr size_t kBloodWarToastBytes = 64;

    static QZ_LayerPvpCommand* create();
    ~QZ_LayerPvpCommand() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onServerMsgRecv(engine::Node* node, void* data);

    // The state lines: ladder, plunder, three-versus-three, arena, battleship, extreme, blood war.
    void onRestPvp();
    // The state lines: king, emperor, cross-server contest, mining, world war, city battle.
    void onRestEvent();

    // The entries, each by its selector of the same name.
    void onPvpClick(engine::Ref* sender);
    void onPlunderClick(engine::Ref* sender);
    void onTVTClick(engine::Ref* sender);
    void onKingClick(engine::Ref* sender);
    void onAidClick(engine::Ref* sender);
    void onOnesClick(engine::Ref* sender);
    void onMiningClick(engine::Ref* sender);
    void onWorldWarClick(engine::Ref* sender);
    void onEmperorClick(engine::Ref* sender);
    void onCityBattleClicked(engine::Ref* sender);
    void onArenaClick(engine::Ref* sender);
    void onBattleshipClick(engine::Ref* sender);
    void onQZWarClick(engine::Ref* sender);
    void onExtremeClick(engine::Ref* sender);
    void onBloodWarClick(engine::Ref* sender);
    // The city battle's answer 0, one action step after it came.
    void onRestCityBattle();

    engine::Node* getScrollSize() const override { return m_pScrollSize; }

    // The layout members: a tip, a notice node and a number label per entry (some have none).
    struct Line {
        engine::LabelTTF* tip = nullptr;
        engine::Node* notice = nullptr;
        engine::LabelTTF* number = nullptr;
    };
    enum LineIndex { kPvp, kPlunder, kTvt, kKing, kEmperor, kOnes, kMining, kWorldWar, kArena, kShip, kExtreme,
                     kBloodWar, kCityBattle, kLines };
    const Line& getLine(LineIndex index) const { return m_lines[index]; }

protected:
    QZ_LayerPvpCommand();

private:
    // True (and the toast "10000218" with the level) when the role is below the level.
    bool locked(int level, size_t bufferBytes = kLineBytes) const;
    void open(int screen) const;
    void listen(uint16_t number);
    void drop(uint16_t number);
    void readCityBattle(SerBuffer* buffer);
    void readEmperorEnter(SerBuffer* buffer);
    void readMineInfo(SerBuffer* buffer);
    void readWorldWarOn();
    void logMissingMembers() const;

    Line m_lines[kLines];
    engine::Node* m_pNode = nullptr;
    engine::Node* m_pScrollSize = nullptr;
    engine::Menu* m_pScroller = nullptr;
};
