// A fighter card of the world war's main screen: name, rank, streak, power, HP bar and picture.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_FighterInfo;
namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "obj_gerkills_unit"; the card retains its record. A fight card's tap challenges, any
// other card's tap asks for the fighter's line-up.
class QZ_NodeWorldWarFighter : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeWorldWarFighter* create(QZ_FighterInfo* info);
    ~QZ_NodeWorldWarFighter() override;
    using QZ_LayerWindow::init;
    virtual bool init(QZ_FighterInfo* info);
    QZ_DECLARE_LAYOUT_BINDING();

    bool getIsSelf() const { return m_isSelf; }
    void setIsSelf(bool on) { m_isSelf = on; }
    bool getIsFight() const { return m_isFight; }
    void setIsFight(bool on) { m_isFight = on; }
    engine::Size getNodeSize() const;
    engine::ProgressTimer* getBar() const { return m_bar; }
    // The card picture of a rank; "" for rank 0 (the layout's picture stays).
    static std::string pictureOfRank(uint32_t rank);

    void onFighterClick(engine::Ref* sender);

protected:
    QZ_NodeWorldWarFighter() = default;

private:
    void drawCard();

    bool m_isSelf = false;
    bool m_isFight = false;
    QZ_FighterInfo* m_info = nullptr;  // retained
    engine::ProgressTimer* m_bar = nullptr;
    engine::LabelTTF* m_pStopWarTime = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pComboNum = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Sprite* m_pHPPercent = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    engine::Node* m_cellSize = nullptr;
};
