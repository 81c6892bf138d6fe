// One row of the fragment lists: what a stack of fragments composes into and its compose button.
#pragma once

#include <cstdint>

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class ItemData;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_item_patch.ccbi"; the row's size is that of its "size" member. General
// fragments (template type 20) compose into a general, the others into an item. The compose
// button sends one request and then stays busy for 2 s, or, while the row shows what it still
// needs, until the row is rebuilt; inside a general fragment screen or an equipment bag whose
// select-all switch is on it composes all. It registers no reply: the lists handle them.
class QZ_LayerItemUnionUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_patch.ccbi";
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kBusySeconds = 2.0f;

    static QZ_LayerItemUnionUnit* create();
    ~QZ_LayerItemUnionUnit() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Keeps the stack (retained) and redraws.
    void setData(ItemData* fragments);
    ItemData* getData() const { return m_fragments; }
    void onResetWnd() override;
    bool isBusy() const { return m_isBusy; }

    void onCheckClick(engine::Ref* sender);
    void onSoldClick(engine::Ref* sender);
    void clearBusy(float dt);

    engine::LabelTTF* getNameLabel() const { return m_pItemName; }
    engine::LabelTTF* getNumLabel() const { return m_pNum; }
    engine::LabelTTF* getNeedLabel() const { return m_pNeedPiece; }
    engine::Node* getEnoughMark() const { return m_pNodeEnough; }
    engine::Node* getIconHolder() const { return m_pNodeIcon; }
    engine::Sprite* getStar(int i) const;  // 1 to 6

private:
    QZ_LayerItemUnionUnit() = default;
    bool isGeneralFragment() const;

    ItemData* m_fragments = nullptr;  // retained
    bool m_isBusy = false;
    engine::Node* m_pSize = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pNum = nullptr;
    engine::Node* m_pNodeIcon = nullptr;
    engine::Node* m_pNodeEnough = nullptr;
    engine::LabelTTF* m_pNeedPiece = nullptr;
    engine::Sprite* m_pStar[ItemView::kStars] = {};
};
