// What the guild screens share: popup touches, text cleaning, lists and the membership prompts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
namespace engine {
class EditBox;
class LabelTTF;
class EditBoxDelegate;
class Node;
struct Size;
}

namespace GuildScreenKit {

// --- popups
// The dimmed backdrop under a guild popup (touch priority -10, swallowing) and every menu and
// control below root raised above it (-11), so the popup's own buttons and boxes take touches.
void addPopupBackdrop(engine::Node* popup, engine::Node* root);
// Sets the touch priority of every menu and control below the node (the node included).
void setTouchPriorityBelow(engine::Node* node, int priority);

// --- membership
// QZ_RoleData's clan is above 0.
bool inGuild();
// The two-button box "30000034": its first button "30000035" takes the player back to the main
// screen (the guild manager's out_guild), the second "30000036" only closes.
void showNotInGuildBox();
// The two-button box "30000047" of a player already in a guild: "30000048" asks for the own
// guild again, "30000049" only closes.
void showAlreadyInGuildBox();
// The cool-down box ("30000046" with the minutes left, button "30000044") when the manager's
// end_cooldown_time lies after the server time; false when there is no cool-down.
bool showCooldownBox();

// --- texts typed by the player
// Every U+2006 removed without a word, then every ASCII space removed, each removal showing the
// toast of the key.
std::string withoutBlanks(const std::string& text, const char* spaceToastKey);
// Every ASCII space removed, each removal showing the toast of the key.
std::string withoutSpaces(const std::string& text, const char* spaceToastKey);
// The length of a text with each character counted 1 (up to U+007F), 2 (up to U+07FF) or 3.
size_t countedLength(const std::string& text);
// The longest prefix of whole characters whose counted length fits the limit.
std::string fittingPrefix(const std::string& text, size_t limit);
// A name box of the guild screens: white "Arial" 14 text, "Arial" 13 placeholder, any input.
void setUpNameBox(engine::EditBox* box, engine::EditBoxDelegate* delegate);
// The text passes the dirty-word list (no dirty word in it).
bool isClean(const std::string& text);

// --- lists
// A vertical table filled from the top, of the container's size, added to the container.
TableView* addTable(engine::Node* container, TableViewDataSource* source, TableViewDelegate* delegate);
// A cell for the index (a reused one emptied) holding the row at its centre; none for no row.
TableViewCell* cellWithRow(TableView* table, engine::Node* row, const engine::Size& cellSize, int tag = -1);

// --- drawing (every node may be missing from an incomplete layout)
void show(engine::Node* node, bool visible);
void setText(engine::LabelTTF* label, const std::string& text);
// "%02d:%02d:%02d" of the seconds (hours, minutes, seconds); below 0 as 0.
std::string clockText(int64_t seconds);
// The toast of a finished text (a filled format).
void toastText(const std::string& text);
// The server time, signed and wide.
int64_t now();

}  // namespace GuildScreenKit
