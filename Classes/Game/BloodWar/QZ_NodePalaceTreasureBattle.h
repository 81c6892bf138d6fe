// One dungeon of a palace chapter: name, attempts, rewards, drops and its battle button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Menu;
}  // namespace engine

// The campaign's dungeon row layout "obj_dungeon_unit" without its stars and sweep, centred on
// its own origin. A dungeon above the current chapter level is open ("lefttimes" "1" in next
// dungeon state 3, else "0"); one at or below it is cleared ("0"), and its battle button shows
// "90000251" instead of sending 20308.
class QZ_NodePalaceTreasureBattle : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodePalaceTreasureBattle* create(uint16_t chapterID, uint16_t index);
    ~QZ_NodePalaceTreasureBattle() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onBattleClick(engine::Ref* sender);
    void onSweepClick(engine::Ref* sender);

    engine::Size getCellSize() const;
    bool isCleared() const { return m_cleared != 0; }
    uint16_t getDungeonID() const { return m_dungeonID; }
    engine::LabelTTF* getLeftTimes() const { return m_leftTimes; }
    engine::LabelTTF* getDropName(int k) const { return k == 0 ? m_pItem0Name : m_pItem1Name; }
    engine::Node* getDropHolder(int k) const { return k == 0 ? m_pItem0 : m_pItem1; }

private:
    QZ_NodePalaceTreasureBattle(uint16_t chapterID, uint16_t index) : m_chapterID(chapterID), m_index(index) {}
    bool init() override;
    static void showDrop(uint16_t itemID, engine::Node* holder, engine::LabelTTF* name);

    uint16_t m_chapterID, m_index;
    uint16_t m_dungeonID = 0;
    uint8_t m_cleared = 0;
    engine::Node* m_spriteBack = nullptr;
    engine::LabelTTF* m_levelName = nullptr;
    engine::LabelTTF* m_leftTimes = nullptr;
    engine::Node* m_star[3] = {};
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pMoney = nullptr;
    engine::Node* m_pItem0 = nullptr;
    engine::Node* m_pItem1 = nullptr;
    engine::LabelTTF* m_pItem0Name = nullptr;
    engine::LabelTTF* m_pItem1Name = nullptr;
    engine::Node* m_pNodeSweep = nullptr;
    engine::Node* m_pNodeStar = nullptr;
    engine::Menu* m_menu = nullptr;
};
