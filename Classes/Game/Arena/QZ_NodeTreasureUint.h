// One treasure of the treasure page: its picture, attributes and piece progress.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}
class ItemTemplete;
struct sComposeInformation;

// Layout "obj_treasure_unit". "onUnitClick" selects the unit on the page holding it.
class QZ_NodeTreasureUint : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kShownAttributes = 4;

    static QZ_NodeTreasureUint* create();
    ~QZ_NodeTreasureUint() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onUnitClick(engine::Ref* sender);

    // False (nothing changed) when the recipe does not exist.
    bool setComposeID(uint16_t composeID);
    void setComposeInfo(const sComposeInformation* info);
    void setComposeGeneratItemById(uint32_t itemID);
    uint16_t getComposeID() const { return m_composeID; }
    virtual bool getIsCollectedComplate() const { return m_complete; }
    virtual void setIsCollectedComplate(bool complete) { m_complete = complete; }

    // "name:value " per attribute of the template, types 1 and 2 and undescribed ones left out,
    // types 13 and 14 as hundredths of a percent; four at most.
    static std::string attributeText(const ItemTemplete& templ);

private:
    QZ_NodeTreasureUint() = default;
    bool init() override;

    uint16_t m_composeID = 0;
    bool m_complete = false;
    engine::Sprite* m_pTreasureFrame = nullptr;
    engine::LabelTTF* m_pTreasureName = nullptr;
    engine::LabelTTF* m_pComplateProgress = nullptr;
    engine::LabelTTF* m_pStatusText = nullptr;
    engine::LabelTTF* m_pTreasureAtt = nullptr;
};
