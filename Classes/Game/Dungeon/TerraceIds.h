// The terrace's message numbers and tables.
#pragma once

#include <cstdint>

namespace TerraceIds {
constexpr uint16_t kInfo = 16001;
constexpr uint16_t kInfoReply = 16002;
// From here each request is even and its reply is one higher, up to 16010 and 16011; 16003 has no
// name here.
constexpr uint16_t kUnlock = 16004;
constexpr uint16_t kUnlockReply = 16005;
constexpr uint16_t kUplevel = 16006;
constexpr uint16_t kUplevelReply = 16007;
constexpr uint16_t kFavor = 16008;
constexpr uint16_t kFavorReply = 16009;
constexpr uint16_t kPlayed = 16010;
constexpr uint16_t kPlayedReply = 16011;

// The folder is spelled treeace in all four paths, so respelling it in the code alone would point
// at another folder.
constexpr const char* kPeriTable = "xml/treeace/peri.xml";
constexpr const char* kFavorTable = "xml/treeace/favor_cost.xml";
constexpr const char* kSkillTable = "xml/treeace/treeaceskill.xml";
constexpr const char* kPlanTable = "xml/treeace/treeaceplan.xml";

// Cost props with their own icons.
constexpr int kFlowerProp = 27074;
constexpr int kMoneyProp = 21168;
}  // namespace TerraceIds
