/*
 * Collects the helpers that guild screens call while building popups, checking typed text and
 * filling lists. A popup is added with a backdrop, and its own buttons are then raised above that.
 * Typed text passes through blank removal and a length count that works on UTF-8 lead bytes, so
 * characters are not split. The membership boxes hand their first button to the guild data
 * manager, and the cool-down compares that manager's end time with the server time.
 */
#include "Game/Guild/GuildScreenKit.h"

#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

namespace GuildScreenKit {

namespace {
// U+2006 in UTF-8. The array is four bytes long with its terminator, hence the minus one where it
// is erased.
const char kSixPerEmSpace[] = "\xE2\x80\x86";

// The bytes of the UTF-8 character a lead byte starts (1 for a byte that starts none) and its
// counted length.
size_t charBytes(unsigned char lead) {
    // The tests run from the highest lead byte down, so the first match decides. A continuation
    // byte (0x80 to 0xBF) counts as one byte, which keeps the callers' loops moving forward on
    // malformed text.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
// A four-byte character, such as an emoji, takes four bytes but counts as 3.
size_t charCost(size_t bytes) { return bytes > 3 ? 3 : bytes; }
}  // namespace

// Walks the whole subtree, so menus inside nested layouts are reached too. Nodes added after the
// call keep their own priority; call it again for them.
void setTouchPriorityBelow(engine::Node* node, int priority) {
    if (!node) return;
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setTouchPriority(priority);
    else if (auto* control = dynamic_cast<engine::Control*>(node)) control->setTouchPriority(priority);
    for (engine::Ref* child : *node->getChildren()) setTouchPriorityBelow(static_cast<engine::Node*>(child), priority);
}

void addPopupBackdrop(engine::Node* popup, engine::Node* root) {
    // Lower priorities receive touches first: the buttons at -11 come before the swallowing
    // backdrop at -10, and whatever lies behind the popup gets none.
    QZ_PopupFrame::addModalBackdrop(popup, GuildIds::kBackdropPriority);
    setTouchPriorityBelow(root, GuildIds::kPopupButtonPriority);
}

bool inGuild() { return QZ_RoleData::getInstance()->getClan() > 0; }

void showNotInGuildBox() {
    QZ_Message::sharedQZ_Message()->showMessage(
        "", GuildPrompts::text("30000034").c_str(), GuildPrompts::text("30000035").c_str(),
        GuildPrompts::text("30000036").c_str(), QZ_GuildDataManager::getInstance(),
        menu_selector(QZ_GuildDataManager::out_guild), nullptr);
}

void showAlreadyInGuildBox() {
    QZ_Message::sharedQZ_Message()->showMessage(
        "", GuildPrompts::text("30000047").c_str(), GuildPrompts::text("30000048").c_str(),
        GuildPrompts::text("30000049").c_str(), QZ_GuildDataManager::getInstance(),
        menu_selector(QZ_GuildDataManager::on_go_new_guild), nullptr);
}

bool showCooldownBox() {
    uint32_t end = QZ_GuildDataManager::getInstance()->getEnd_cooldown_time();
    // An end time equal to the server time counts as over, and so does 0.
    if (end <= SocketClient::getInstance()->getServerTime()) return false;
    GuildPrompts::box(GuildPrompts::minutesUntil(end), "30000044");
    return true;
}

std::string withoutBlanks(const std::string& text, const char* spaceToastKey) {
    std::string out = text;
    // The search resumes at the erased position, because the following bytes have moved there;
    // stepping on would skip the second of two adjacent blanks.
    for (size_t at = out.find(kSixPerEmSpace); at != std::string::npos; at = out.find(kSixPerEmSpace, at))
        out.erase(at, sizeof(kSixPerEmSpace) - 1);
    return withoutSpaces(out, spaceToastKey);
}

std::string withoutSpaces(const std::string& text, const char* spaceToastKey) {
    std::string out = text;
    for (size_t at = out.find(' '); at != std::string::npos; at = out.find(' ', at)) {
        out.erase(at, 1);
        // Runs once per removed space, so "a b c" shows the toast twice and returns "abc".
        GuildPrompts::toast(spaceToastKey);
    }
    return out;
}

size_t countedLength(const std::string& text) {
    size_t total = 0;
    // Goes by lead bytes alone. A character cut off at the end of the text is still counted in
    // full, and the loop then stops because i has passed the size.
    for (size_t i = 0; i < text.size();) {
        size_t n = charBytes(static_cast<unsigned char>(text[i]));
        total += charCost(n);
        i += n;
    }
    return total;
}

std::string fittingPrefix(const std::string& text, size_t limit) {
    size_t total = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = charBytes(static_cast<unsigned char>(text[i]));
        // Stops before a character that is cut off or would exceed the limit. With "aé中", costing
        // 1, 2 and 3, a limit of 5 keeps "aé" and a limit of 6 keeps the whole text.
        if (i + n > text.size() || total + charCost(n) > limit) break;
        total += charCost(n);
        i += n;
    }
    return text.substr(0, i);
}

void setUpNameBox(engine::EditBox* box, engine::EditBoxDelegate* delegate) {
    if (!box) return;
    box->setFontColor(engine::Color3B::WHITE);
    box->setInputMode(engine::kEditBoxInputModeAny);
    box->setDelegate(delegate);
    box->setFont("Arial", 14);
    box->setPlaceholderFont("Arial", 13);
}

// checkDatabuf answers true when a dirty word is found, hence the negation.
bool isClean(const std::string& text) { return !QZ_DirtyWordsCheck::getInstance()->checkDatabuf(text); }

TableView* addTable(engine::Node* container, TableViewDataSource* source, TableViewDelegate* delegate) {
    if (!container) return nullptr;
    // The container's size is read once, here, so the layout must have its final size before the
    // table is added.
    TableView* table = TableView::create(source, container->getContentSize());
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    table->setDelegate(delegate);
    container->addChild(table);
    return table;
}

TableViewCell* cellWithRow(TableView* table, engine::Node* row, const engine::Size& cellSize, int tag) {
    // The cell comes back emptied, so the row added below is its only content and no earlier row
    // shows through.
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The default tag of -1 leaves the cell's tag untouched.
    if (tag >= 0) cell->setTag(tag);
    if (row) {
        row->setPosition(engine::Point(cellSize.width / 2, cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

std::string clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 01:02:05. Hours are not folded into days, so 100 hours show as 100:00:00.
    return QZ_Format::fill("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void toastText(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }

int64_t now() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

}  // namespace GuildScreenKit
