// Every screen class with a layout, opened on its shipped layout at two frame sizes and pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "Game/UI/QZ_LayerRewardOne.h"
#include "ScreenFixture.h"
#include "ScreenTable.h"
#include "engine/PlistReader.h"

namespace screentest {
namespace {

struct Case {
    size_t row;
    size_t frame;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (size_t r = 0; r < rows().size(); ++r)
        for (size_t f = 0; f < ScreenFixture::frameSizes().size(); ++f) out.push_back({r, f});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = rows()[info.param.row].name() + "_" + ScreenFixture::frameSizes()[info.param.frame].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::string faultText(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += "\n  " + f;
    return text;
}

// The transcript as C++ string literals, one per line.
std::string asLiteral(const std::string& transcript) {
    std::string out;
    size_t start = 0;
    while (start < transcript.size()) {
        size_t end = transcript.find('\n', start);
        std::string line = transcript.substr(start, end - start);
        std::string quoted;
        for (char c : line) quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        out += "        \"" + quoted + "\\n\"\n";
        start = end == std::string::npos ? transcript.size() : end + 1;
    }
    return out;
}

class ScreenTableTest : public ScreenFixture, public ::testing::WithParamInterface<Case> {};

// Builds, binds every selector, redraws, closes without leaks (the fixture's count), and every
// selector pressed at its centre reaches its handler and does what the row expects.
TEST_P(ScreenTableTest, OpensOnItsShippedLayoutAndEverySelectorIsPressed) {
    const ScreenRow& row = rows()[GetParam().row];
    useFrame(frameSizes()[GetParam().frame]);
    Outcome out = play(row);
    // QZ_SCREEN_PRINT=1 prints the transcript as a row's expected text, to check and paste.
    if (std::getenv("QZ_SCREEN_PRINT") && GetParam().frame == 0) std::printf("%s\n%s", row.name().c_str(), asLiteral(out.transcript).c_str());
    EXPECT_TRUE(out.faults.empty()) << row.name() << faultText(out.faults);
    EXPECT_EQ(row.expected, out.transcript) << row.name() << " at " << frameSizes()[GetParam().frame].name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenTableTest, ::testing::ValuesIn(cases()), caseName);

// The classes found in the sources without a row and without an omission; and rows or omissions
// of classes that name no layout (any more).
struct Gap {
    std::vector<std::string> withoutRow;
    std::vector<std::string> stale;
};

Gap gaps(const std::vector<std::string>& found, const std::vector<ScreenRow>& table, const std::vector<Omission>& left) {
    std::set<std::string> covered;
    for (const ScreenRow& r : table) covered.insert(r.className);
    for (const Omission& o : left) covered.insert(o.className);
    Gap gap;
    for (const std::string& c : found)
        if (!covered.count(c)) gap.withoutRow.push_back(c);
    std::set<std::string> known(found.begin(), found.end());
    for (const std::string& c : covered)
        if (!known.count(c)) gap.stale.push_back(c);
    return gap;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

TEST(ScreenTableCoverage, EveryClassWithALayoutHasARowOrAnOmission) {
    std::vector<std::string> found = classesWithLayouts(std::string(QZ_SOURCE_DIR) + "/Classes");
    ASSERT_GT(found.size(), 40u);
    Gap gap = gaps(found, rows(), omissions());
    EXPECT_TRUE(gap.withoutRow.empty()) << "classes with a layout and no row in the screen table "
                                           "(add one in tests/Game/Screens/Rows*.cpp): "
                                        << joined(gap.withoutRow);
    EXPECT_TRUE(gap.stale.empty()) << "rows or omissions of classes that read no layout: " << joined(gap.stale);
    for (const Omission& o : omissions()) EXPECT_FALSE(o.reason.empty()) << o.className;
}

// The check itself: a new class that reads a layout and has no row is named.
TEST(ScreenTableCoverage, ANewScreenWithoutARowIsNamed) {
    std::vector<std::string> found = {"QZ_LayerKnown", "QZ_LayerNew", "QZ_NodeLeft"};
    std::vector<ScreenRow> table = {{"QZ_LayerKnown", "", nullptr, ""}, {"QZ_LayerGone", "", nullptr, ""}};
    Gap gap = gaps(found, table, {{"QZ_NodeLeft", "a reason"}});
    EXPECT_EQ(joined(gap.withoutRow), "QZ_LayerNew");
    EXPECT_EQ(joined(gap.stale), "QZ_LayerGone");
}

// The finder reads code, not comments, and gives a split class's files to the class.
TEST(ScreenTableCoverage, TheFinderReadsCodeAndJoinsTheFilesOfASplitClass) {
    std::vector<std::string> found = classesWithLayouts(std::string(QZ_SOURCE_DIR) + "/Classes");
    auto has = [&](const char* c) { return std::find(found.begin(), found.end(), c) != found.end(); };
    EXPECT_TRUE(has("QZ_LayerMain"));       // its trays read layouts in QZ_LayerMainTrays.cpp
    EXPECT_FALSE(has("QZ_LayerMainTrays"));
    EXPECT_TRUE(has("QZ_LoginNotice"));     // setWndccb
    EXPECT_TRUE(has("QZ_LayerTutorial"));   // QZ_LayoutFile::readInto with a constant
    EXPECT_TRUE(has("QZ_LayerAllEvent"));   // readInto with a constant of a constants header
    EXPECT_FALSE(has("SerBuffer"));         // its readInto reads no layout
}

// A test of the test: the single-reward popup's commit button, left without its member name in a
// copy of the layout, keeps priority 0 under the blocker; the table names the popup and the button.
class ScreenTableSelfTest : public ScreenFixture {};

TEST_F(ScreenTableSelfTest, AButtonUnderItsBlockerFailsWithThePopupAndTheButton) {
    std::string path = std::string(QZ_RESOURCES_DIR) + "/ccbfiles/gui_reward_one.ccbi";
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find("<string>m_pBtnYes</string>");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, strlen("<string>m_pBtnYes</string>"), "<string></string>");
    m_h.dir().write("writable/ccbfiles/gui_reward_one.ccbi", text);
    useFrame(frameSizes()[0]);
    ScreenRow row{"QZ_LayerRewardOne", "moved", [](Ctx& c) { return c.push(QZ_LayerRewardOne::create(1, 30001, 2)); }, ""};
    Outcome out = play(row);
    ASSERT_FALSE(out.faults.empty());
    EXPECT_EQ(out.faults[0], "QZ_LayerRewardOne/moved: onCommitClicked: the touch at (110, 100) did not reach its handler");
    EXPECT_NE(out.transcript.find("onCommitClicked: NOT REACHED"), std::string::npos) << out.transcript;
}

}  // namespace
}  // namespace screentest
