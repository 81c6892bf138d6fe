// The summary panel of a sweep: every fight's rewards added up.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct p_reward;
namespace engine {
class LabelTTF;
}

// Owns the fights it is given (an array made with new[]) and frees them with their lists. Up to 8
// slots (4 in the small layout, chosen while the entries fit): the items, then the generals, in
// order of first appearance, and the coins always in the last slot used; entries beyond the slots
// are left out. Its confirm calls the close callback, then removes the panel.
class QZ_NodeNewSweep : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 8;
    static constexpr int kSmallSlots = 4;

    static QZ_NodeNewSweep* create(p_reward* fights, uint16_t count, uint32_t bonus);
    ~QZ_NodeNewSweep() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setCallBack(engine::Ref* target, engine::SEL_CallFunc operation);
    void countReward();
    void initWindow();
    void onCommitClicked(engine::Ref* sender, unsigned int event);

    // Reward values (RewardTempleteValue) of the items and of the generals, in order of first
    // appearance; a general's number is how often it was won.
    engine::Array* getItemTotals() const { return m_items; }
    engine::Array* getGerTotals() const { return m_gers; }
    uint64_t getCoinTotal() const { return m_coins; }
    uint64_t getExpTotal() const { return m_exp; }
    unsigned getEntryCount() const { return m_entries; }
    uint16_t getFightCount() const { return m_count; }
    const std::string& getLayoutFile() const { return m_layout; }

protected:
    QZ_NodeNewSweep();
    using QZ_LayerWindow::init;
    bool init(p_reward* fights, uint16_t count, uint32_t bonus);
    void fillSlot(int slot, engine::Node* icon, const std::string& name);

    p_reward* m_fights = nullptr;  // owned
    uint16_t m_count = 0;
    uint32_t m_bonus = 0;
    uint64_t m_coins = 0;
    uint64_t m_exp = 0;
    engine::Array* m_items;  // retained
    engine::Array* m_gers;   // retained
    unsigned m_entries = 0;
    std::string m_layout;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_operation = nullptr;

    engine::LabelTTF* m_pLabelExp = nullptr;
    engine::Node* m_pIcon[kSlots] = {};
    engine::Node* m_pName[kSlots] = {};
};
