// The screen sequence fuzzer that the screens_* targets share: each input opens one row of the
// screen table (its screen on its shipped layout, with the row's own open function and data set)
// and drives it with a sequence the input chooses: replies and pushes that the screen and its
// managers registered, presses of the bound buttons on the scene, and frames of the clock.
//
// An input:
//   u8 n, n bytes   the row: its name ("QZ_LayerShopBox", "QZ_NodeShopBoxUnit/02"), else a hash
//                   of the bytes picks one
//   u8 flags        bit 0: the second frame size of the table
//   then at most kMaxSteps steps, each a byte s and what its kind (s & 3) reads:
//   0 reply   u8 pick, then u8 how. pick < 0x7f: the pick-th number some owner registered
//             (sorted), its body the first the row built for it (none: empty); pick 0x7f: the
//             number in a u16 before `how`, its body the same; pick >= 0x80: the row's own reply
//             (pick & 0x7f) of those it built while opening. how & 3: 0 the body as it is; 1 cut
//             to the next byte's length; 2 raw: a u8 length and that many bytes; 3 the next u8
//             length of bytes written over its start. The frame is queued: replies wait for a
//             frame, so several may come in one.
//   1 press   u8 pick: the pick-th bound button that is shown and enabled on the running scene,
//             in visit order, tapped at its centre (began, ended; with a frame between when s & 4).
//   2 frames  1 + (s >> 2) frames of 1/60 s.
//   3 time    one frame of 1 + (s >> 2) seconds, then one of 1/60 s.
// At the end: a frame, the answers of HTTP requests in flight, then a few rounds of an answer to
// each request that no reply followed (the row's own body for its number, else an empty one), a
// second of frames and frames past the time-out of a wait mask up; then the screen on top must
// take a touch: a tap at some bound button shown on the scene runs a button's handler (its own, or
// one over it), or none is shown and every screen shown may show none (a row of its class presses
// none, or it is a part, below). Otherwise it aborts, naming the row, the scene's tree and the last
// prompts, requests and replies.
//
// A family target lists its Rows*.cpp files; rows a target's own file adds (QZ_SCREEN_ROWS in it)
// join its family, for handler owners that no row of the table opens. Its parts are the classes
// its rows open alone or shows that live inside another screen, which turns their buttons on and
// off: a part may be left with no button answering, and the touch check passes it (the rest holds).
//
//   QZ_SCREEN_FAMILY("RowsShop.cpp", "RowsActivity.cpp")
//   QZ_SCREEN_PARTS(shop) = {{"QZ_NodeShopBoxUnit", "a card of the box page, which turns it on again"}};
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace screenfuzz {

constexpr int kMaxSteps = 64;

// A class shown inside another screen, and why alone it may be left with no button answering.
struct Part {
    std::string className;
    std::string reason;
};
std::vector<Part>& parts();
struct PartBlock {
    PartBlock(std::initializer_list<Part> block) { parts().insert(parts().end(), block); }
};

// One input over the rows of the files and of the target's own file.
int run(const std::vector<std::string>& files, const char* ownFile, const uint8_t* data, size_t size);

}  // namespace screenfuzz

#define QZ_SCREEN_PARTS(name) static const ::screenfuzz::PartBlock qz_screen_parts_##name

#define QZ_SCREEN_FAMILY(...)                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {     \
        static const std::vector<std::string> kFiles = {__VA_ARGS__};              \
        return screenfuzz::run(kFiles, __FILE__, data, size);                      \
    }
