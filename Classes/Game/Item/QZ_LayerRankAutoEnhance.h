// The base of the rune and treasure auto rank-up popups: ranks to gain, materials filled for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
class QZ_LayerRankEnhance;
namespace engine {
class Array;
class ControlButton;
class LabelTTF;
}  // namespace engine

// The popup layout (each form names it). Works on the enhance screen's material array
// (retained) with no cap of four; the send is the enhance screen's (the window below). 10634 is
// registered only while the popup waits for it; its reply closes the popup after the dispatch.
class QZ_LayerRankAutoEnhance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_LayerRankAutoEnhance() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void setMaxLevel();
    void setInfo();
    void onAdd1Click(engine::Ref* sender);
    void onDec1Click(engine::Ref* sender);
    void onAutoUpdateClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* sender, void* data);

    int getMaxLevel() const { return m_maxLevel; }
    int getChosen() const { return m_chosen; }
    int getUsable() const { return m_usable; }
    int getTaken() const { return m_taken; }
    engine::LabelTTF* getEatLabel() const { return m_pEatItem; }

protected:
    QZ_LayerRankAutoEnhance() = default;
    bool initPopup(uint64_t itemUID, engine::Array* materials, const char* layout);
    const ItemData* target() const;
    const ItemTemplete* targetTemplete() const;
    // --- what differs
    virtual bool eligible(const ItemData* item, const ItemTemplete* t) const = 0;
    virtual int64_t gainOf(const ItemData* item) const = 0;
    // The highest rank the total can reach, as a number of ranks above the target's.
    virtual int maxRanks(uint8_t rank, uint8_t star, int64_t experience, int64_t total) const = 0;
    virtual int64_t needFor(uint8_t rank, int chosen, uint8_t star, int64_t experience) const = 0;
    virtual void showAttributes(const ItemTemplete* t, uint8_t from, uint8_t to) = 0;
    virtual bool refuse() const = 0;
    virtual bool replyNow() const = 0;
    virtual std::vector<ItemData*> candidates() const = 0;
    virtual void decorate() {}
    void setLine(int index, const std::string& text, bool shown);

    uint64_t m_itemUID = 0;
    int m_maxLevel = 0;
    int m_chosen = 1;
    int m_usable = 0;
    int m_taken = 0;
    bool m_waiting = false;
    engine::Array* m_materials = nullptr;  // retained

    engine::Node* m_pItemNode = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemRank = nullptr;
    engine::LabelTTF* m_pExperience = nullptr;
    engine::LabelTTF* m_pEatItem = nullptr;
    engine::LabelTTF* m_pRankCount = nullptr;
    engine::LabelTTF* m_pDiscrible[2] = {};
    engine::ControlButton* m_pButton = nullptr;
};
