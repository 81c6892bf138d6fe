// The sample general tables shipped in resources/ for the runner and the dev server: their twins
// match them, and what one table names another has.
#include <dirent.h>

#include <fstream>
#include <sstream>

#include "Common/QZ_Aescypt.h"
#include "GeneralFixture.h"

namespace generaltest {
namespace {

// Ends in a slash, so relative paths can be appended directly.
const std::string kResources = std::string(QZ_SOURCE_DIR) + "/resources/";

// Binary mode keeps the bytes exact for the comparison. A file that can't be opened reads as an
// empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every ".xb" below a folder, with its path relative to the resources.
void twins(const std::string& folder, std::vector<std::string>& out) {
    // A folder that can't be opened adds nothing to the list, so the caller has to check that
    // enough was found.
    DIR* d = opendir((kResources + folder).c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Without this skip the walk would enter the same folder again and again, or climb out of
        // it.
        if (name == "." || name == "..") continue;
        std::string rel = folder + name;
        // Folders are walked with a trailing slash. For files, the length test keeps the start
        // position of the compare from going below zero and leaves out a bare ".xb".
        if (e->d_type == DT_DIR)
            twins(rel + "/", out);
        else if (name.size() > 3 && name.compare(name.size() - 3, 3, ".xb") == 0)
            out.push_back(rel);
    }
    closedir(d);
}

class SampleResourcesTest : public GeneralTest {
protected:
    void SetUp() override {
        GeneralTest::SetUp();
        // Set after the base SetUp, so that this root is the one in force when the test body
        // starts.
        engine::FileUtils::getInstance()->setResourceRoot(kResources);
    }
};

TEST_F(SampleResourcesTest, EveryTwinDeciphersToItsPlainTable) {
    std::vector<std::string> list;
    twins("xml/", list);
    // An empty list would let the loop pass without checking a single file.
    ASSERT_GE(list.size(), 30u);
    for (const std::string& twin : list) {
        std::string bytes = readFile(kResources + twin);
        // Deciphers in place and leaves the length as it is, so the plain table must match in size
        // as well as in content.
        QZ_Aescypt::decipher(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
        // Only the last two letters are cut and the dot stays: "xml/general.xb" becomes
        // "xml/general.xml".
        std::string plain = twin.substr(0, twin.size() - 2) + "xml";
        EXPECT_EQ(bytes, readFile(kResources + plain)) << twin << " is stale: run tools/xbtwin on " << plain;
    }
}

TEST_F(SampleResourcesTest, TablesNameOnlyWhatTheOtherTablesHold) {
    QZ_GerManager* m = gers();
    EXPECT_FALSE(log.contains("failed"));
    // The exact counts in this test (8 templates here, 3 picture levels and 21 cards below) follow
    // the sample tables and must change with them.
    ASSERT_EQ(m->getGerTempleteMap().size(), 8u);
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    for (const auto& entry : m->getGerTempleteMap()) {
        GerTemplete* t = entry.second;
        // Adds the type id to the message of a failing check, since the loop runs the same checks
        // for each template. An id of 0 means that the template names nothing there, so it is
        // skipped.
        SCOPED_TRACE(t->getGerTypeID());
        for (int i = 0; i < GerTemplete::kSkillSlots; ++i)
            if (t->getSkillIDByIndex(i)) {
                EXPECT_NE(QZ_SkillManager::getInstance()->getSkillDataByID(t->getSkillIDByIndex(i)), nullptr);
            }
        for (int i = 0; i < GerTemplete::kDestinySlots; ++i)
            if (t->getDestinyByIndex(i)) {
                EXPECT_NE(QZ_DestinyManager::getInstance()->getDestinyDataByID(t->getDestinyByIndex(i)), nullptr);
            }
        // An empty name would mean that the talent's attribute type has no name to show.
        for (engine::Ref* r : *t->getTalentList()) EXPECT_STRNE(static_cast<QZ_DestinyAttribute*>(r)->getName(), "");
        if (t->getSuperGer()) {
            EXPECT_NE(stars->getGerStarDelTempleteByOpenID(t->getSuperGer()), nullptr);
        }
        if (t->getSuperGer2()) {
            EXPECT_NE(stars->getGerStarDelTempleteByOpenID(t->getSuperGer2()), nullptr);
        }
        if (t->getGerEvolutionGerId()) {
            EXPECT_NE(m->getGerTempleteByID(t->getGerEvolutionGerId()), nullptr);
        }
        if (t->getRankGodID()) {
            EXPECT_NE(m->getGodCostByID(t->getRankGodID()), nullptr);
        }
        if (t->getGerLetter()) {
            EXPECT_EQ(m->getGerLetterMap().count(t->getGerLetter()), 1u);
        }
    }
    for (int kind = 0; kind < 4; ++kind)
        for (engine::Ref* r : *QZ_DataShowPic::getInstance()->getPicArrayByKind(kind))
            EXPECT_NE(m->getGerTempleteByID(static_cast<QZ_PicShow*>(r)->getID()), nullptr);
    for (uint16_t type : EvolutionManager::getInstance()->getEvolutionGerList())
        EXPECT_NE(m->getGerTempleteByID(type), nullptr);
    EXPECT_TRUE(EvolutionManager::getInstance()->isLoaded());
    EXPECT_NE(stars->getGerCostInfoByPosID(2001), nullptr);
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    // Each talent's type has to lead to a tree.
    for (const auto& t : talents->getTalentMap()) EXPECT_NE(talents->getTalentTreeData(t.second.type), nullptr);
    EXPECT_EQ(talents->getPicLevelList().size(), 3u);
    QZ_CallGeneralData* cards = QZ_CallGeneralData::getInstance();
    EXPECT_EQ(cards->queryAllCallGeneralNumber(1), 21u);
    EXPECT_FALSE(cards->queryCallGeneralTakeTip().empty());
    // Checked last, so that it also covers what the managers used during the test have logged; the
    // check at the top sees only what was logged up to then.
    EXPECT_FALSE(log.contains("format does not match"));
}

}  // namespace
}  // namespace generaltest
