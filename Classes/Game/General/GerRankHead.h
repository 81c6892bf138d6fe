// The head both rank-up screens draw: name, stars, card and rank bar of the general.
#pragma once

#include <cstdint>
#include <string>

class GerData;
class GerTemplete;
class QZ_LayerWindow;
namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

// Every node argument may be none (a member the layout lacks): that part is skipped.
class GerRankHead {
public:
    static constexpr int kStars = 8;
    // The owned general of uid with its template. Not owned: logs "gerUID:%llu not exist.", sets
    // uid to 0 and marks the window for a redraw; without a template: logs. Both: none.
    static GerData* lookUp(uint64_t& uid, QZ_LayerWindow* window, GerTemplete*& templ);
    // Name, stars, card and bar of the general of that star count (the nodes as showName ... say).
    static void draw(engine::LabelTTF* name, engine::Sprite* const (&marks)[kStars], engine::Node* card,
                     engine::Sprite* bar, int unit, const GerData* ger, int star);
    // The display name of a kind at a rank.
    static std::string realName(uint16_t typeID, uint16_t rank);
    // The name in the quality colour of star + rank / 10, shown.
    static void showName(engine::LabelTTF* label, const GerData* ger, int star);
    // star + rank / 10 marks shown: the first star yellow, the rest red; the others hidden.
    static void showStars(engine::Sprite* const (&marks)[kStars], int star, int rank);
    // The general's card in the holder, shown.
    static void showCard(engine::Node* holder, uint64_t uid);
    // The bar, shown, unit x (rank mod 10) wide; origin and height kept.
    static void showBar(engine::Sprite* bar, int unit, int rank);
};
