/*
 * Holds the text, cell and map arithmetic of the pillage screens. Record lines are built from
 * language keys with the names escaped, and richCell shows such text in a recycled table cell. The
 * two map functions keep a scrolled map covering its window: one judges a drag, the other computes
 * a centred position. The remaining functions shorten times and large numbers for display.
 */
#include "Game/Guild/PillageKit.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Guild/PillageRecords.h"
#include "Game/UI/RichBox.h"

namespace PillageKit {

namespace {
constexpr int kBoxTag = 1;
// Names go into rich text, so they are escaped; otherwise markup characters in a name would be
// parsed as formatting.
std::string esc(const std::string& s) { return Util::escapeRbfText(s); }
}  // namespace

// Kinds 0 and 1 mirror each other: the side named by guild alone and the side named as
// guild-player swap places. A null record or an unknown kind gives an empty line.
std::string recordLine(const pillageRecordLog* r) {
    if (!r) return std::string();
    switch (r->kind) {
        case 0:
            return QZ_Format::fillKey("80000143", esc(r->firstGuildName),
                                      esc(r->secondGuildName + "-" + r->secondPlayerName), r->amount);
        case 1:
            return QZ_Format::fillKey("80000144", esc(r->secondGuildName),
                                      esc(r->firstGuildName + "-" + r->firstPlayerName), r->amount);
        case 2: return QZ_Format::fillKey("80000145", esc(r->subjectName), r->amount);
        case 3: return QZ_Format::fillKey("80000185", r->value);
        default: return std::string();
    }
}

TableViewCell* richCell(TableView* table, const std::string& text, float widthShare, float lockHeight) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // The tag alone is not enough, as a row of another kind may carry it; the cast confirms that
    // the child really is a RichBox.
    RichBox* box = dynamic_cast<RichBox*>(cell->getChildByTag(kBoxTag));
    if (!box) {
        cell->removeAllChildren();  // a cell that held a row of another tab
        box = RichBox::create();
        sRbfContent& content = box->getRbContent();
        // The layout limits are set only when the box is created. A recycled box keeps its old
        // width share and height and takes just the new text.
        content.lockWidth = table->getViewSize().width * widthShare;
        content.lockHeight = lockHeight;
        content.isLockHeight = false;
        cell->addChild(box, 0, kBoxTag);
    }
    box->getRbContent().text = text;
    box->reparse();
    box->setPosition(engine::Point(0, 0));
    return cell;
}

// With a map side of 1000 and a window of 400, positions from -550 to -50 are accepted. Outside
// that range only a move back towards it passes, so -30 is accepted with a negative delta and
// refused with a positive one.
bool acceptsDrag(float next, float delta, float mapSide, float windowSide) {
    const float high = -50;
    const float low = 50 - mapSide + windowSide;
    if (next >= low && next <= high) return true;
    if (next > high) return delta < 0;
    return delta > 0;
}

engine::Point centredOn(const engine::Point& place, const engine::Point& container, const engine::Size& window,
                        const engine::Size& map) {
    auto limit = [](float v, float mapSide, float windowSide) {
        v = std::min(v, -30.0f);
        // For the same 1000 and 400 the result is held between -570 and -30, 20 wider at both ends
        // than the drag range. The lower bound is applied last and wins when the map is too small
        // for both.
        return std::max(v, 30 - mapSide + windowSide);
    };
    return engine::Point(limit(container.x + window.width / 2 - place.x, map.width, window.width),
                         limit(container.y + window.height / 2 - place.y, map.height, window.height));
}

std::string countdownText(int64_t remaining) {
    constexpr int64_t kDay = 86400;
    if (remaining < 0) return QZ_Format::fillKey("30000647", 0, 0, 0);
    int64_t h = remaining / 3600, m = remaining / 60 % 60, s = remaining % 60;
    // 3725 seconds fill in 1, 2, 5. From exactly 86400 on, the text with days is used: 90061 gives
    // 1, 1, 1, 1.
    if (remaining < kDay) return QZ_Format::fillKey("30000647", h, m, s);
    return QZ_Format::fillKey("30000648", remaining / kDay, remaining % kDay / 3600, m, s);
}

// The maximum picks the unit (万 is 10,000, 亿 is 100,000,000) and the current value may use a
// smaller one, so a nearly dead boss does not read as 0.00. With a maximum of 50,000,000,
// 25,000,000 shows 2500.00万/5000.00万 and 80,000 shows 80000/5000.00万.
std::string bossHpText(uint64_t hp, uint64_t maxHp) {
    constexpr uint64_t kTenMillion = 10000000ull, kTenBillion = 10000000000ull;
    auto wan = [](uint64_t v) { return static_cast<float>(v) / 10000.0f; };
    auto yi = [](uint64_t v) { return static_cast<float>(v) / 100000000.0f; };
    if (maxHp <= kTenMillion) return QZ_Format::fill("%llu/%llu", hp, maxHp);
    if (maxHp <= kTenBillion) {
        if (hp > 100000) return QZ_Format::fill("%0.2f万/%0.2f万", wan(hp), wan(maxHp));
        return QZ_Format::fill("%llu/%0.2f万", hp, wan(maxHp));
    }
    if (hp > 1000000000ull) return QZ_Format::fill("%0.2f亿/%0.2f亿", yi(hp), yi(maxHp));
    if (hp > 100000000ull) return QZ_Format::fill("%0.2f万/%0.2f亿", wan(hp), yi(maxHp));
    return QZ_Format::fill("%llu/%0.2f亿", hp, yi(maxHp));
}

std::string damageText(int64_t damage, uint64_t maxHp) {
    // A maximum of 0 gives a share of 0 and avoids the division.
    float share = maxHp == 0 ? 0.0f : static_cast<float>(damage) * 100.0f / static_cast<float>(maxHp);
    // Only the size picks the unit; the text keeps the sign. Negating in unsigned arithmetic also
    // holds for the smallest int64. Damage of -25,000 on 1,000,000 shows -2.5万(-2.5%).
    uint64_t size = damage < 0 ? 0 - static_cast<uint64_t>(damage) : static_cast<uint64_t>(damage);
    if (size >= 100000000ull) return QZ_Format::fill("%0.1f亿(%0.1f%%)", static_cast<float>(damage) / 100000000.0f, share);
    if (size >= 10000ull) return QZ_Format::fill("%0.1f万(%0.1f%%)", static_cast<float>(damage) / 10000.0f, share);
    return QZ_Format::fill("%lld(%0.1f%%)", static_cast<long long>(damage), share);
}

}  // namespace PillageKit
