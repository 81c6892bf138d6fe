/*
 * Works out the head strip and the page movement from team data and plain numbers, without
 * touching a node. The strip is built in one pass: the generals come first, so that a cell's index
 * is also its card page, and the cells for free, locked and priced places follow. startIndex walks
 * the same list of generals, which keeps its result in step with those pages.
 */
#include "Game/General/EquipStrip.h"

#include "Game/General/GerData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"

namespace equip_strip {

namespace {

constexpr int kLineup = 6, kLieutenants = 6, kAssisFirst = 6, kAssisCount = 3;
// The first two are shares of the page width; the last is the scroll step length below which a
// swipe counts as stopped.
constexpr float kSwipePart = 0.2f, kStayPart = 0.5f, kStoppedStep = 1.0f;
constexpr int kMaxStars = 8;

GerData* gerAt(const QZ_TeamData& team, int pos) {
    return team.m_pTeamPos[pos].getGer();
}

GerData* lieuGer(const QZ_TeamData& team, int i) {
    LieutenantData* lieu = team.getLieutenantData(i);
    return lieu ? lieu->getGer() : nullptr;
}

// Generals in strip order with their kind and index.
void generals(const QZ_TeamData& team, std::vector<Cell>& out) {
    for (int p = 0; p < kLineup; ++p)
        if (GerData* ger = gerAt(team, p)) out.push_back({kLineupGer, static_cast<int64_t>(ger->uid()), p});
    for (int i = 0; i < kLieutenants; ++i)
        if (GerData* ger = lieuGer(team, i)) out.push_back({kLieuGer, static_cast<int64_t>(ger->uid()), i});
    for (int p = kAssisFirst; p < kAssisFirst + kAssisCount; ++p)
        if (GerData* ger = gerAt(team, p)) out.push_back({kAssisGer, static_cast<int64_t>(ger->uid()), p});
}

}  // namespace

Locks locksForLevel(int level) {
    if (level >= 25) return {0, 40};
    if (level >= 15) return {1, 25};
    if (level >= 5) return {2, 15};
    return {3, 5};
}

Strip build(const QZ_TeamData& team, int roleLevel) {
    Strip strip;
    generals(team, strip.cells);
    // Counted before the other cells are added, since only generals have a card page.
    strip.pages = static_cast<int>(strip.cells.size());
    const Locks locks = locksForLevel(roleLevel);
    std::vector<int> empty;
    for (int p = 0; p < kLineup; ++p)
        if (!gerAt(team, p)) empty.push_back(p);
    // The locked positions are taken off the empty ones: at level 16 one is locked, so three empty
    // positions give two add cells. The result can be zero or negative, and then no add cell
    // appears.
    const int adds = static_cast<int>(empty.size()) - locks.locked;
    for (int k = 0; k < adds; ++k) strip.cells.push_back({kAdd, 0, empty[static_cast<size_t>(k)]});
    if (adds > 0) strip.freeCount += adds;
    // While a line-up position is still locked, the strip ends with one lock cell, and no free or
    // priced lieutenant or assistant places are offered.
    if (locks.locked > 0) {
        strip.cells.push_back({kLieuLocked, locks.nextOpenLevel, kNoIndex});
        return strip;
    }
    for (int i = 0; i < kLieutenants; ++i) {
        LieutenantData* lieu = team.getLieutenantData(i);
        if (!lieu || lieu->getGer()) continue;
        if (roleLevel < lieu->getLockLevel()) {
            strip.cells.push_back({kLieuLocked, lieu->getLockLevel(), kNoIndex});
            // Only the first place above the role level is shown as locked; the assistant places
            // are still looked at.
            break;
        }
        if (lieu->getIsUlock() == 1) {
            strip.cells.push_back({kLieuAdd, 0, i});
            ++strip.freeCount;
        } else {
            strip.cells.push_back({kLieuPrice, lieu->getReputation(), i});
        }
    }
    for (int k = 0; k < kAssisCount; ++k) {
        const int pos = kAssisFirst + k;
        const GerAssisPosData* place = team.getAssisPosData(k);
        if (!place || gerAt(team, pos)) continue;
        if (roleLevel < place->getLockLevel()) {
            strip.cells.push_back({kAssisLocked, place->getLockLevel(), kNoIndex});
            break;
        }
        if (place->getLock() == 0) {
            strip.cells.push_back({kAssisPrice, place->getReputation(), pos});
        } else {
            strip.cells.push_back({kAssisAdd, 0, pos});
            ++strip.freeCount;
        }
    }
    return strip;
}

int startIndex(const QZ_TeamData& team, uint64_t gerID) {
    std::vector<Cell> cells;
    generals(team, cells);
    for (size_t n = 0; n < cells.size(); ++n)
        if (static_cast<uint64_t>(cells[n].data) == gerID) return static_cast<int>(n);
    return 0;
}

// The end of the strip is tested first, so that the last four cells fill the view. With 10 cells,
// index 4 gives -3 and the head stands second; index 8 gives -6, which shows cells 6 to 9.
int stripOffsetCells(int cellCount, int index) {
    if (cellCount - index < kVisibleCells) return kVisibleCells - cellCount;
    if (index < 1) return 0;
    return 1 - index;
}

// Page i rests at x = -i * width. With width 640 and index 1, passing -768 turns to page 2 if the
// finger was still moving, but a stopped swipe has to reach -960. The other direction mirrors this
// with -512 and -320.
int swipeTarget(float x, float width, int index, float lastStep, int pages) {
    const bool stopped = lastStep < kStoppedStep;
    int target = index;
    if (x < -(index + kSwipePart) * width) {
        if (!(stopped && x > -(index + kStayPart) * width)) ++target;
    } else if (x > -(index - kSwipePart) * width) {
        if (!(stopped && x < -(index - kStayPart) * width)) --target;
    }
    if (target > pages - 1) target = pages - 1;
    // This lower clamp comes last, so zero pages give 0 and not -1.
    if (target < 0) target = 0;
    return target;
}

// Quality 20 passes both tests: 6 stars get two red ones, 7 stars get one and 8 stars get none.
int redStars(int quality, int star) {
    int red = 0;
    if (quality >= 10 && star < kMaxStars) ++red;
    if (quality >= 20 && star < kMaxStars - 1) ++red;
    return red;
}

}  // namespace equip_strip
