// Shared set-up of the role screens' tests: the game screens' fixture with texts whose formats show
// what was filled in, and writers of the tables the screens read.
#pragma once

#include <string>

#include <cstdint>
#include <initializer_list>

#include "engine/Geometry.h"
#include "support/GameScreenFixture.h"

class GerData;
class ItemData;
namespace engine {
class Layer;
class Node;
class Scene;
}

namespace rolescreen {

// Language texts: keys read as themselves, except these formats:
// 10000473 "lv%d", 10000474 "rank%d", 10000478 "!", 10000539 "E%d/%d", 10000540 "%d:%d",
// 10000541 "D%d/%d", 10000542 "P%d/%d", 10000543 "L%d/%d", 60000239 "R%d", 70000073 "Lv%d",
// 70000078 "S%d/%d", 70000079 "Rep%d", 30000346 "shared".
void loadScreenTexts();

class RoleScreenTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override;

    // A rebirth table of rows 1 .. rows: need "need k", intro "intro k", frame "frame_k.png".
    void writeRebirths(int rows, const std::string& extraAttributes = "");
    // A title row with id, level and rank needs and card frames "mcard.png" / "fcard.png".
    void writeTitle(int id, int levelNeed, int rankNeed);
    // An item template of the id and name.
    void addItemTemplate(uint16_t id, const std::string& name);
    // An owned item of the type with the count (and rank), in the bag.
    ItemData* addItem(uint64_t uid, uint16_t typeId, uint16_t count, uint8_t rank = 0);
    // An owned general of the type and quality (its template named "ger<type>" when
    // general.xml was written by writeGenerals).
    GerData* addGeneral(uint64_t uid, uint16_t typeId, uint16_t quality);
    // "xml/general.xml" with the types named "ger<type>" (before the generals' manager is made).
    void writeGenerals(std::initializer_list<int> types);
    // An image file under the resources (a 4 x 2 PNG).
    void writeImage(const std::string& name);
    // Touch began at a point and ended at another.
    void swipe(const engine::Point& from, const engine::Point& to);
    std::string logText() const;
};

}  // namespace rolescreen
