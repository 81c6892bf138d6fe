// The popup that describes one item: card, name, stars, attributes, description, progress, gem holes.
#pragma once

#include <cstdint>

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
class ItemTemplete;
namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/gui_item_information.ccbi". Made for an owned item (create) or a template
// (createByType: itemUID −1). The caller adds it to the running scene (lists at z-order 4); it
// catches every touch with a backdrop at priority 0 and removes itself when closed. It sends
// nothing; an owned treasure above rank 10 counts down to its rank's end once a second.
class QZ_LayerItemDetail : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_item_information.ccbi";
    static constexpr uint64_t kByType = static_cast<uint64_t>(-1);

    static QZ_LayerItemDetail* create(uint64_t itemUID);
    // Template ids are 16-bit; the id is taken unsigned, so ids above 32767 work.
    static QZ_LayerItemDetail* createByType(uint16_t itemID);
    ~QZ_LayerItemDetail() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual uint32_t getItemID() const { return m_itemID; }
    virtual void setItemID(uint32_t id) { m_itemID = id; }
    virtual uint64_t getItemUID() const { return m_itemUID; }
    virtual void setItemUID(uint64_t uid) { m_itemUID = uid; }

    // Once a second for an owned treasure above rank 10: the time left (signed, "00:00:00" once
    // past), the rank bar and "Exp" again.
    void tickDiscount(float dt);
    // The close button (a control): removes the popup from its parent.
    void onCloseClicked(engine::Ref* sender, unsigned int event);

    // For tests: the members (none when the layout lacks them).
    engine::LabelTTF* getNameLabel() const { return m_pGerName; }
    engine::LabelTTF* getLevelLabel() const { return m_pTextLevel; }
    engine::LabelTTF* getExpLabel() const { return m_pExp; }
    // Line 0 to 3: "m_pTextAttack", "m_pTextLife", "m_pTalent", "m_pTalent2".
    engine::LabelTTF* getAttributeLine(int i) const;
    engine::Sprite* getStar(int i) const;  // 1 to 6
    engine::Node* getHoleCell(int i) const;  // 1 to 5
    engine::LabelTTF* getDescriptionBox() const { return m_pdiscribe; }
    engine::Node* getCardHolder() const { return m_pGerCard; }
    engine::ProgressTimer* getRankBar() const { return m_rankBar; }

private:
    QZ_LayerItemDetail() = default;
    void buildRankBar();
    float rankPercent() const;
    void showName(const ItemTemplete* t);
    void showProgress(const ItemTemplete* t);
    void placeCard();
    void showStars(const ItemTemplete* t);
    void showAttributes(const ItemTemplete* t);
    void showRuneAttributes(const ItemTemplete* t);
    void showDescription(const ItemTemplete* t);
    void showHoles(const ItemTemplete* t);
    // "done/needed" of the experience within the rank, as "%u/%u" or the format text.
    std::string treasureExp(const ItemTemplete* t, const std::string& format) const;

    uint32_t m_itemID = 0;
    uint64_t m_itemUID = 0;
    ItemData* m_item = nullptr;  // retained; none for a popup by type
    engine::ProgressTimer* m_rankBar = nullptr;  // a child of the layout, in the rank sprite's place

    engine::LabelTTF* m_pGerName = nullptr;
    engine::Sprite* m_pStar[ItemView::kStars] = {};
    engine::Node* m_pGerCard = nullptr;
    engine::Sprite* m_pQulity = nullptr;
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextLife = nullptr;
    engine::LabelTTF* m_pTextAttack = nullptr;
    engine::LabelTTF* m_pdiscribe = nullptr;
    engine::LabelTTF* m_pTalent = nullptr;
    engine::LabelTTF* m_pTalent2 = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::Node* m_pNodePrecious[ItemView::kPreciousHolders] = {};
};
