// The login and title rows of the daily reward screen: their rewards, their claim and the popup
// of the rewards their own claim brought.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

class QZ_LayerDailyReward;
class RewardTemplete;
namespace engine {
class MenuItem;
}

// Registers 11006 while it lives. A failed claim clears the claim-sent flag; a successful one of
// the row's own kind redraws it and, when the row sent it while its reward was claimable, shows
// the rewards of the row whose id is its value, pushed by the daily screen above it. A row redraws
// with the screen's state of its kind (outside a screen, with the daily list's).
class QZ_LayerDailyRowBase : public QZ_LayerWindow, public engine::SelectorResolver {
    QZ_PROPERTY(uint8_t, Value)
    QZ_PROPERTY(uint8_t, IsGet)
    QZ_PROPERTY(bool, CanGet)

public:
    ~QZ_LayerDailyRowBase() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onResetWnd() override;
    // The claim of this row's kind alone.
    void onCommitClicked(engine::Ref* sender);
    RewardTemplete* getCurrent() const { return m_current; }
    RewardTemplete* getNext() const { return m_next; }

protected:
    QZ_LayerDailyRowBase() = default;
    using QZ_LayerWindow::init;
    bool init(RewardTemplete* current, RewardTemplete* next, int index, const char* layout);
    virtual uint8_t kind() const = 0;
    virtual const std::vector<RewardTemplete*>& table() const = 0;
    virtual int64_t multiplier() const { return 1; }
    // The rewards and marks of the row.
    virtual void drawRow() = 0;
    // The screen above, or none.
    QZ_LayerDailyReward* screen() const;
    // Shows up to `count` rewards of the row: icons (when given) and texts, hiding the rest.
    void showRewards(const RewardTemplete* row, engine::Node* const icons[], engine::Node* const texts[], int count) const;

    RewardTemplete* m_current = nullptr;  // retained
    RewardTemplete* m_next = nullptr;     // retained
    int m_index = 0;
};
