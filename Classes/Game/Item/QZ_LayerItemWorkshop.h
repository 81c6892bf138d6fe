// The workshop screen: the recipes the workshop level allows, three position panels with their
// progress, and per position a produce and a cancel button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

class SerBuffer;
namespace engine {
class Array;
class LabelTTF;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine
class QZ_NodeSmeltItem;

// Layout "ccbfiles/gui_main_smelt_produce2.ccbi": the panel members of position 1 carry no suffix,
// those of positions 2 and 3 the suffixes "1" and "2". A recipe is chosen after a position; a make
// clears the chosen recipe. A finished position asks for its draw (once per production, kept by the
// manager). 17712 marks it dirty, 17737 and 17739 with result 1; 17743 result 1 adds the reward
// popup while the screen is on show, any 17743 marks it dirty.
class QZ_LayerItemWorkshop : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_smelt_produce2.ccbi";
    static constexpr int kSlots = 3;
    static constexpr float kGridDivisor = 5;
    // More items than this in the target bag list refuse a make.
    static constexpr unsigned kBagLimit = 799;

    static QZ_LayerItemWorkshop* create();
    // A 17743 (u8 result, u16 n, then per entry u16 type, u16 position, u16): with result 1 one
    // item of the first entry's type as the single-reward popup on the window.
    static void addDrawReward(QZ_LayerWindow* window, SerBuffer* body);
    ~QZ_LayerItemWorkshop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    // A recipe cell's tap.
    void setIndex(uint16_t index);
    void updataProgressTimer();
    void resetItemInfo();
    void tickProduce(float dt);

    void onCloseClick(engine::Ref* sender);
    void onHelpClick(engine::Ref* sender);
    void onForgeClick(engine::Ref* sender);
    void onForgeClick2(engine::Ref* sender);
    void onForgeClick3(engine::Ref* sender);
    void onCancelForgeClick(engine::Ref* sender);
    void onCancelForgeClick2(engine::Ref* sender);
    void onCancelForgeClick3(engine::Ref* sender);
    void onSelectPosClick1(engine::Ref* sender);
    void onSelectPosClick2(engine::Ref* sender);
    void onSelectPosClick3(engine::Ref* sender);
    void onSureCancelForge(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);
    // Position 1 to 3.
    void forge(uint16_t pos);
    void cancelForge(uint16_t pos);
    void selectPos(uint16_t pos);

    engine::Array* getRecipes() const { return m_recipes; }
    uint16_t getChosenRecipe() const { return m_chosenType; }
    uint16_t getChosenIndex() const { return m_chosenIndex; }
    uint16_t getSelectedPos() const { return m_selPos; }
    uint16_t getShownType(int pos) const { return pos >= 1 && pos <= kSlots ? m_shownType[pos - 1] : 0; }
    bool isPositionRunning(int pos) const { return pos >= 1 && pos <= kSlots && m_running[pos - 1] != 0; }
    engine::ScrollView* getScroll() const { return m_scroll; }
    QZ_NodeSmeltItem* cellAt(uint16_t index) const;
    // Position p's panel member by its name without suffix.
    engine::Node* panelMember(int pos, const char* name) const;
    engine::Node* getActive(int pos) const { return pos >= 1 && pos <= kSlots ? m_pActive[pos - 1] : nullptr; }
    engine::ProgressTimer* getBar(int pos) const { return pos >= 1 && pos <= kSlots ? m_panels[pos - 1].bar : nullptr; }

private:
    struct Panel {
        engine::Node* itemNode = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::LabelTTF* level = nullptr;
        engine::LabelTTF* time = nullptr;
        engine::LabelTTF* mineral = nullptr;
        engine::LabelTTF* wood = nullptr;
        engine::LabelTTF* adhesive = nullptr;
        engine::Sprite* progress = nullptr;
        engine::Node* back = nullptr;
        engine::LabelTTF* surplus = nullptr;
        engine::ProgressTimer* bar = nullptr;  // retained, made on first use
    };

    QZ_LayerItemWorkshop();
    bool initScreen();
    void setRunning(int index, bool on);
    void showRecipe(int index, uint16_t itemTypeID);
    bool bindPanel(const std::string& name, engine::Node* node);

    engine::Array* m_recipes;  // retained, FactoryItem rows
    uint16_t m_chosenType = 0;
    uint16_t m_chosenIndex = 0;
    uint16_t m_selPos = 0;
    uint16_t m_shownType[kSlots] = {};
    uint8_t m_running[kSlots] = {};
    Panel m_panels[kSlots];
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pScrollNode

    engine::LabelTTF* m_pMineralNum = nullptr;
    engine::LabelTTF* m_pWoodNum = nullptr;
    engine::LabelTTF* m_pAdhesiveNum = nullptr;
    engine::Node* m_pActive[kSlots] = {};
    engine::Node* m_pScrollNode = nullptr;
    engine::Node* m_cellSize = nullptr;
};
