// Names and colours the campaign's rows and results show.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace engine {
class Node;
}

namespace CampaignText {

// The language text of a key.
const char* text(const char* key);
// A general's name for its rank (QZ_GerManager::getGerRealName), " " for an unknown type.
std::string gerName(uint16_t typeID, uint16_t rank);
// Sets the label's colour to the "quality.xml" row of the key ("r", "g", "b"); without the row
// the label keeps its colour.
void colourByQuality(engine::Node* label, int key);
// The key of a general's colour: its template's star + rank / 10 (0 for an unknown type).
int gerQualityKey(uint16_t typeID, uint16_t rank);
// The key of an item's colour: its template's star; -1 for an unknown type.
int itemQualityKey(uint16_t typeID);
// Sets a label's text (nothing for none or a node that is not a label).
void setText(engine::Node* label, const std::string& value);
void show(engine::Node* node, bool visible);

}  // namespace CampaignText
