// One offered general of the pick screen: card picture, kingdom, name and stars; a tap picks it.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_bloodwar_ger_card". A type id without a general template draws nothing.
class QZ_NodeBloodWarGerCardSelect : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    using Handler = void (engine::Ref::*)(int);
    static constexpr int kStars = 5;

    static QZ_NodeBloodWarGerCardSelect* create(uint64_t typeID);
    ~QZ_NodeBloodWarGerCardSelect() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void addCallBack(engine::Ref* target, Handler handler);
    engine::Ref* getTarget() const { return m_target; }
    Handler getEventHander() const { return m_handler; }
    void onGerClick(engine::Ref* sender);
    engine::Sprite* getCountry() const { return m_pCountry; }

private:
    QZ_NodeBloodWarGerCardSelect() = default;
    bool init(uint64_t typeID);
    void draw();

    uint16_t m_typeID = 0;
    engine::Ref* m_target = nullptr;  // not held: the screen that owns this card
    Handler m_handler = nullptr;
    engine::Sprite* m_pCardFace = nullptr;
    engine::Sprite* m_pCountry = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Node* m_nodesize = nullptr;
    engine::Node* m_star[kStars] = {};
};
