// One dungeon row of the unrivaled map: a fight dungeon or a reward box.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItem;
class Sprite;
}  // namespace engine

// Layouts "obj_unrivalled_check1" to "obj_unrivalled_check3" by kind. The marker takes no touches
// of its own: its two items do, and both are ignored while the dungeon popup is open. It acts on
// 15717 always, and on 15704 or 15719 only while a request of its own is under way.
class QZ_NodeUnrivaledChapter : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Null (logged "chapter type error") when the row's kind is not 1, 2 or 3.
    static QZ_NodeUnrivaledChapter* create(int32_t dungeonId);
    ~QZ_NodeUnrivaledChapter() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The look from the progress id and the draw states.
    void updateShow();
    void onClickOpen(engine::Ref* sender);
    void onClickClose(engine::Ref* sender);

    uint32_t getDungeonId() const { return m_dungeonId; }
    int32_t getKind() const { return m_kind; }
    // True while some marker waits for its draw reply; a second draw waits for it.
    static bool isDrawing() { return s_drawing; }

private:
    QZ_NodeUnrivaledChapter(uint32_t id, int32_t kind) : m_dungeonId(id), m_kind(kind) {}
    bool build();
    bool isBox() const { return m_kind == 3; }
    // The steps both selectors share before their own: false when they stop there.
    bool ready();
    void askSchedule();
    void drawBox();
    void showPreview();
    void onServerMsgRecv(engine::Node* node, void* data);
    void onScheduleReply();
    void onDrawReply(uint32_t result);

    static bool s_drawing;

    uint32_t m_dungeonId;
    int32_t m_kind;
    bool m_waitingSchedule = false;
    bool m_waitingDraw = false;
    engine::MenuItem* m_pOpen = nullptr;
    engine::MenuItem* m_pPass = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pNodeBattleWarn = nullptr;
    engine::Sprite* m_pRewarded = nullptr;
};
