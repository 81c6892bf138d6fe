// What both rank-up screens share: the general's head (card, name, stars, rank bar, level, attack
// and life labels), the five route nodes, the "rankup" timeline with its two effects, and the
// 10425 reply's registration.
#pragma once

#include <cstdint>
#include <string>

#include "Game/General/GerRankHead.h"
#include "Game/UI/QZ_LayerWindow.h"

class GerData;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

class GerRankScreen : public QZ_LayerWindow {
public:
    static constexpr const char* kSequence = "rankup";
    static constexpr int kStars = GerRankHead::kStars;
    static constexpr int kRoutes = 5;  // the Route values
    static constexpr float kWaitSeconds = 15.0f;

    // The node a star and rank show.
    enum Route { kRouteRank, kRouteMaxTip, kRouteGod, kRouteSaint, kRouteEmperor };

    ~GerRankScreen() override;
    void onExit() override;
    // The head's members ("m_pCard", "m_pGerName", "m_pStar1".."m_pStar8", "m_pExpBar" with its
    // unit of a ninth of its width, "m_pTextLevel", "m_pTextAttack", "m_pTextLife", "m_pEffect",
    // "m_pEffect1") and the routes ("m_pNodeRank", "m_pNodeRankMaxTip", "m_pNodeGod", "m_pNodeSaint",
    // "m_pNodeEmperor").
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    uint64_t getGerID() const { return m_gerID; }
    engine::LabelTTF* getNameLabel() const { return m_pGerName; }
    engine::LabelTTF* getLevelLabel() const { return m_pTextLevel; }
    engine::Sprite* getExpBar() const { return m_pExpBar; }
    int getBarUnit() const { return m_barUnit; }
    engine::Sprite* getStar(int i) const { return i >= 1 && i <= kStars ? m_pStar[i - 1] : nullptr; }
    engine::Node* getRouteNode(int route) const { return route >= 0 && route < kRoutes ? m_pRoute[route] : nullptr; }
    engine::Node* getEffect(int i) const { return i == 0 ? m_pEffect : m_pEffect1; }

protected:
    GerRankScreen() = default;
    // After the window's own init: the 10425 handler registered for this screen.
    void listenForRankUp(engine::SEL_CallFuncND handler);
    // The route node shown, the other four hidden.
    void showRoute(int route);
    // Name (hidden), stars, bar and the level, attack and life labels emptied.
    void clearHead();
    // Name, stars, card and bar of the general at the star count.
    void drawHead(const GerData* ger, int star);
    // After a success: the timeline played when the layout has it (done called at its end) and the
    // effects shown.
    void playRankUp(engine::SEL_CallFunc done);
    // At the timeline's end: its callback dropped, the effects hidden.
    void endRankUp();

    uint64_t m_gerID = 0;
    int m_barUnit = 0;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // retained

    engine::Node* m_pCard = nullptr;
    engine::LabelTTF* m_pGerName = nullptr;
    engine::Sprite* m_pStar[kStars] = {};
    engine::Sprite* m_pExpBar = nullptr;
    engine::LabelTTF* m_pTextLevel = nullptr;
    engine::LabelTTF* m_pTextAttack = nullptr;
    engine::LabelTTF* m_pTextLife = nullptr;
    engine::Node* m_pRoute[kRoutes] = {};
    engine::Node* m_pEffect = nullptr;
    engine::Node* m_pEffect1 = nullptr;
};
