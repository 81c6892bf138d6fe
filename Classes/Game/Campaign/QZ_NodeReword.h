// The reward row of a dungeon popup: the chapter's perfect-pass (or encounter pass) reward.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

class QZ_ChapterData;

// TODO: stand-in until the encounter screens' subsystem builds the row (its layout, the reward's
// icons and the give-up button). It logs its class and arguments; its reward button
// (onRewardClick) asks the popup (or the garrison chapter screen) among its parents for the reward.
class QZ_NodeReword : public QZ_PlaceholderWindow {
public:
    static QZ_NodeReword* create(QZ_ChapterData* chapter, uint8_t type);
    static QZ_NodeReword* createGiveUp(QZ_ChapterData* chapter);

    void onRewardClick(engine::Ref* sender);
    uint8_t getRowType() const { return m_rowType; }
    bool isGiveUp() const { return m_giveUp; }

private:
    uint8_t m_rowType = 0;
    bool m_giveUp = false;
};
