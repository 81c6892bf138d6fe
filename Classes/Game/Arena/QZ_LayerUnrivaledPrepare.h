// The unrivaled mode's line-up and challenge screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Ref.h"
#include "engine/SelectorResolver.h"
#include "engine/Selectors.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItem;
}  // namespace engine
class QZ_NodeGerCard;
class ReplyReader;
class SerBuffer;

// Layout "gui_unrivalled_battle": the mode's six slots as the server keeps them, the line-up
// power, the challenge of its dungeon (the fight scene from the reply) and help. Listens to 15704,
// 15706, 15709, 15711 and 15712. Ending the run calls the end callback (the dungeon popup's close)
// and pops this screen.
class QZ_LayerUnrivaledPrepare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerUnrivaledPrepare* create(unsigned dungeonID);
    ~QZ_LayerUnrivaledPrepare() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    // The general chooser's answer for the chosen slot; 0 sends nothing.
    void resetGerID(unsigned long long uid);
    // The target is held weakly.
    void setEndCallback(engine::Ref* target, engine::SEL_CallFuncO callback);

    void onSlotClick(int slot);
    void ger1Change(engine::Ref*) { onSlotClick(0); }
    void ger2Change(engine::Ref*) { onSlotClick(1); }
    void ger3Change(engine::Ref*) { onSlotClick(2); }
    void ger4Change(engine::Ref*) { onSlotClick(3); }
    void ger5Change(engine::Ref*) { onSlotClick(4); }
    void ger6Change(engine::Ref*) { onSlotClick(5); }
    void onFightClicked(engine::Ref* sender, unsigned int event);
    void onDetailClicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    // The end callback, then the pop (with a refresh of the map).
    void endRun(engine::Ref* sender = nullptr);

    uint32_t getDungeonId() const { return m_dungeonId; }
    uint8_t getChosenSlot() const { return m_chosenSlot; }
    QZ_NodeGerCard* getCard(int slot) const { return slot >= 0 && slot < 6 ? m_cards[slot] : nullptr; }

private:
    explicit QZ_LayerUnrivaledPrepare(uint32_t id) : m_dungeonId(id) {}
    bool build();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onScheduleReply(ReplyReader& r);
    void onChallengeReply(ReplyReader& r);
    bool playFight(ReplyReader& r, uint8_t result, uint32_t progress);
    void endingBox(const char* key);

    uint32_t m_dungeonId;
    uint8_t m_chosenSlot = 0;
    engine::WeakRef<engine::Ref> m_endTarget;
    engine::SEL_CallFuncO m_endCallback = nullptr;
    QZ_NodeGerCard* m_cards[6] = {};  // children of the slots' parents
    engine::LabelTTF* text_attackCount = nullptr;
    engine::Menu* menu_SelectGer = nullptr;
    engine::Node* m_pGer[6] = {};
    engine::LabelTTF* m_pTxtGer[6] = {};
    engine::MenuItem* m_pItem[6] = {};
    engine::LabelTTF* m_pTxtGerLv[6] = {};
};
