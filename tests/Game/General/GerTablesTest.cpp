// The table readers of the generals: ordered attributes, first rows kept, widths, the naming rule.
#include <functional>

#include "GeneralFixture.h"

namespace generaltest {
namespace {

// One reader's rule: the files written, then a check on the loaded managers.
struct TableCase {
    // Also becomes the name of the generated test, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    // A function and not ready values, because the managers load their tables on first use and
    // must not be touched before the files are written.
    std::function<void()> check;
};

class GerTableRules : public GeneralTest, public ::testing::WithParamInterface<TableCase> {};

GerTemplete* tpl(uint16_t id) { return QZ_GerManager::getInstance()->getGerTempleteByID(id); }

// Many cases turn on the ordered reading of attributes. Such a reader asks for its fields in a
// fixed order and moves past an attribute only when it is the field asked for. A missing field
// costs nothing, as the next ones still match, but an attribute out of its turn blocks those after
// it. Other readers look names up and take them in any order; the cases show which is which.
const TableCase kCases[] = {
    {"MissingFaceStillReadsCardAndLater",
     {{"xml/general.xml",
       "<r><general gertypeid=\"7\" gername=\"Zhao\" gercard=\"c.png\" gerdescription=\"d\" gestar=\"4\" "
       "gerkingdom=\"2\" gerAttack=\"900\" gerHpMax=\"4294967295\" gerCost=\"-3\" rankgod=\"70001\" "
       "gerletter2=\"12\"/></r>"}},
     [] {
         GerTemplete* t = tpl(7);
         ASSERT_NE(t, nullptr);
         // The missing gerface leaves an empty string, not null, and gercard behind it is still
         // read.
         EXPECT_STREQ(t->getGerFace(), "");
         EXPECT_STREQ(t->getGerCard(), "c.png");
         EXPECT_EQ(t->getGerStar(), 4);
         EXPECT_EQ(t->getGerKingdom(), 2);
         EXPECT_EQ(t->getGerAttack(), 900u);
         EXPECT_EQ(t->getGerHpMax(), -1);  // parsed as signed 32 bits, then widened
         EXPECT_EQ(t->getGerCost(), -3);
         EXPECT_EQ(t->getRankGodID(), 70001 & 0xFFFF);  // narrow fields keep the low bits
         EXPECT_EQ(t->getGerLetter2(), 12);
     }},
    {"OutOfOrderAttributesStopLaterTakes",
     {{"xml/general.xml", "<r><general gertypeid=\"8\" gestar=\"5\" gername=\"Ma\" gerkingdom=\"3\"/></r>"}},
     [] {
         GerTemplete* t = tpl(8);
         ASSERT_NE(t, nullptr);
         // After gertypeid the reader stands at gestar. The name is asked for first and does not
         // match, then the star matches and is taken. Now it stands at gername, whose turn is
         // over, so it stays there and gerkingdom is not reached.
         EXPECT_EQ(t->getGerStar(), 5);
         EXPECT_STREQ(t->getGerName(), "");
         EXPECT_EQ(t->getGerKingdom(), 0);
     }},
    {"SixDestiniesKeepFiveAndSkillSlotsByName",
     {{"xml/general.xml",
       "<r><general gertypeid=\"9\"><destinys><destiny destinyID=\"1\"/><destiny destinyID=\"2\"/>"
       "<destiny/><destiny destinyID=\"4\"/><destiny destinyID=\"5\"/><destiny destinyID=\"6\"/></destinys>"
       "<skills><skill3 a=\"1\" skillID=\"33\"/><skill12 skillID=\"120\"/><skill13 skillID=\"1\"/>"
       "<skill01 skillID=\"1\"/><skill1/></skills></general></r>"}},
     [] {
         GerTemplete* t = tpl(9);
         ASSERT_NE(t, nullptr);
         // There are five destiny slots. The third element has no id and keeps its slot with 0
         // rather than letting the fourth move up; the sixth is dropped, and asking for index 5
         // gives 0.
         EXPECT_EQ(t->getDestinyByIndex(0), 1);
         EXPECT_EQ(t->getDestinyByIndex(2), 0);
         EXPECT_EQ(t->getDestinyByIndex(4), 5);
         EXPECT_EQ(t->getDestinyByIndex(5), 0);
         // The slot is the number in the element name less one: skill3 fills index 2 and skill12
         // index 11. The id is found by name, as the attribute before it in skill3 does no harm.
         // Neither skill01 nor skill1 without an id fills index 0.
         EXPECT_EQ(t->getSkillIDByIndex(2), 33);
         EXPECT_EQ(t->getSkillIDByIndex(11), 120);
         EXPECT_EQ(t->getSkillIDByIndex(0), 0);
     }},
    {"FirstRowOfATypeIsKeptAndEmptyRowsAreLogged",
     {{"xml/general.xml", "<r><general gertypeid=\"3\" gername=\"A\"/><general/><general gertypeid=\"3\" gername=\"B\"/></r>"}},
     [] { EXPECT_STREQ(tpl(3)->getGerName(), "A"); }},
    {"LetterLevelsShiftByOneWithAClosingRecord",
     {{"xml/ger_letter.xml",
       "<r><node openid=\"4\"><attr level=\"1\" limitlevel=\"10\"><costitem typeid=\"21100\" num=\"500\"/></attr>"
       "<attr level=\"2\"/><attr level=\"3\"/><attr level=\"4\"/><attr level=\"5\"/><attr level=\"6\"/>"
       "<attr level=\"7\"/><attr level=\"8\"/><attr level=\"9\"/><attr limitlevel=\"3\" level=\"10\"/>"
       "<attr level=\"0\"/></node></r>"}},
     [] {
         QZ_GerManager* m = QZ_GerManager::getInstance();
         const auto& levels = m->getGerLetterMap().at(4);
         // Levels 1 to 10 land under keys 0 to 9, and a closing record under 10 makes eleven. The
         // row of level 0 leaves no entry, or the size would be twelve.
         ASSERT_EQ(levels.size(), 11u);
         EXPECT_EQ(levels.begin()->first, 0);
         EXPECT_EQ(levels.at(0).levelUpLimitLevel, 10);
         EXPECT_EQ(levels.at(0).costItemIDs, std::vector<uint16_t>{21100});
         EXPECT_EQ(levels.at(0).costItemNums, std::vector<uint32_t>{500});
         EXPECT_EQ(levels.at(9).levelUpLimitLevel, 3);
         EXPECT_TRUE(levels.at(10).costItemIDs.empty());
         EXPECT_EQ(levels.at(10).gerLetterLevel, 10);
         EXPECT_EQ(m->getGerLetterMaxLevel(), 10);
     }},
    {"LetterRanksAreRunningTotals",
     {{"xml/ger_letter2.xml",
       "<r><node openid=\"6\"><attr name=\"I\" level=\"1\"><addattr type=\"1\" value=\"5\"/>"
       "<addattr type=\"2\" value=\"10\"/></attr><attr level=\"2\" name=\"II\"><addattr type=\"1\" value=\"5\"/>"
       "<addattr type=\"2\" value=\"10\"/></attr></node></r>"}},
     [] {
         const auto& ranks = QZ_GerManager::getInstance()->getGerLetterExMap().at(6);
         EXPECT_EQ(ranks.at(1).attrValues, (std::vector<uint16_t>{5, 10}));
         // A rank adds its own values to those of the rank below: 5 + 5 = 10 for type 1 and 10 +
         // 10 = 20 for type 2.
         EXPECT_EQ(ranks.at(2).attrValues, (std::vector<uint16_t>{10, 20}));
         EXPECT_EQ(ranks.at(2).rankName, "II");
     }},
    {"ExperienceRowsOutsideTheCurveAreIgnored",
     {{"xml/general_exp.xml",
       "<r><level value=\"1\" exp=\"100\"/><level value=\"251\" exp=\"9\"/><level value=\"2\"/>"
       "<level value=\"250\" exp=\"18446744073709551615\"/><level exp=\"77\"/></r>"}},
     [] {
         // The curve ends at level 250. The row for 251 is dropped, and asking for 251 gives 0,
         // the same as level 2, whose row has no exp.
         QZ_GerManager* m = QZ_GerManager::getInstance();
         EXPECT_EQ(m->getExpByLevel(1), 100u);
         EXPECT_EQ(m->getExpByLevel(2), 0u);
         EXPECT_EQ(m->getExpByLevel(250), UINT64_MAX);  // experience is parsed as 64 bits
         EXPECT_EQ(m->getExpByLevel(0), 77u);           // no "value" first: level 0
         EXPECT_EQ(m->getExpByLevel(251), 0u);
     }},
    {"RankCostsInFileOrderWithWideCoins",
     {{"xml/ger_rank.xml",
       "<r><rank star=\"3\" quality=\"1\" coin=\"5000000000\"/><rank/><rank quality=\"2\" star=\"3\" coin=\"7\"/></r>"}},
     [] {
         QZ_GerManager* m = QZ_GerManager::getInstance();
         ASSERT_EQ(m->getQualityCostArray()->count(), 2u);
         // 5000000000 does not fit in 32 bits, so the coin must stay 64 bits wide from the parser
         // to the getter.
         EXPECT_EQ(m->getQualityCost(3, 1)->getCoin(), 5000000000LL);
         auto* second = static_cast<QZ_GerQualityCostTemplete*>(m->getQualityCostArray()->objectAtIndex(1));
         EXPECT_EQ(second->getStar(), 0);  // "quality" first stops "star"
         EXPECT_EQ(second->getQuality(), 2);
     }},
    {"GodCostsByFirstAttributeId",
     {{"xml/ger_rank_god.xml",
       "<r><ger id=\"11\"><item typeid=\"21141\" num=\"3\"/><item num=\"4\" typeid=\"9\"/></ger>"
       "<ger x=\"1\" id=\"12\"/></r>"}},
     [] {
         QZ_GerManager* m = QZ_GerManager::getInstance();
         QZ_GerQualityCostSpecialTemplete* cost = m->getGodCostByID(11);
         ASSERT_NE(cost, nullptr);
         ASSERT_EQ(cost->getItemList()->count(), 2u);
         auto* second = static_cast<QZ_GerQualityCostSpecialTempleteValue*>(cost->getItemList()->objectAtIndex(1));
         // The typeid stands behind num here, out of its turn, so it is not taken and stays 0. The
         // item still counts in the list.
         EXPECT_EQ(second->getItemTypeID(), 0);
         EXPECT_EQ(m->getGodCostByID(12), nullptr);
         EXPECT_NE(m->getGodCostByID(0), nullptr);  // the second row's id stays 0
     }},
    {"UniqueSkillsInAnyOrderWithPositiveEquips",
     {{"xml/general_uniqueskill.xml",
       "<r><ger equip2=\"301\" name1=\"Fire\" type=\"5\" equip1=\"0\" equip3=\"-2\" equip4=\"302\"/>"
       "<ger type=\"5\" name1=\"Later\"/></r>"}},
     [] {
         const GerUniqueSkillConfig* c = QZ_GerManager::getInstance()->getGerUniqueSkillConfig(5);
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->getSkillName(), "Fire");
         // The 0 of equip1 and the -2 of equip3 are left out, and the others close up without
         // gaps. The second row of type 5 is ignored, as the name Fire shows.
         EXPECT_EQ(c->equipItemIDs, (std::vector<uint16_t>{301, 302}));
     }},
    {"NameBeforeTypeNamesEveryTalent",
     {{"xml/description/general_atrribute.xml",
       "<r><Attribute Type=\"2\" Name=\"Attack\"/><Attribute Name=\"Any\" Type=\"9\"/>"
       "<Attribute Type=\"3\" Name=\"Life\"/></r>"},
      {"xml/general.xml",
       "<r><general gertypeid=\"1\"><Atrributes><Attribute Type=\"2\" Value=\"1.5\"/>"
       "<Attribute Value=\"0.25\" Type=\"3\"/></Atrributes></general></r>"}},
     [] {
         engine::Array* talents = tpl(1)->getTalentList();
         ASSERT_EQ(talents->count(), 2u);
         auto* a = static_cast<QZ_DestinyAttribute*>(talents->objectAtIndex(0));
         auto* b = static_cast<QZ_DestinyAttribute*>(talents->objectAtIndex(1));
         EXPECT_STREQ(a->getName(), "Attack");
         EXPECT_FLOAT_EQ(a->getValue(), 1.5f);
         // An element with Name before Type takes any type that gets as far as it. Type 2 is
         // caught by Attack before that; type 3 stops at Any, and Life behind it is not reached.
         EXPECT_STREQ(b->getName(), "Any");  // reaches the catch-all before its own element
         EXPECT_EQ(b->getType(), 3);
     }},
};

TEST_P(GerTableRules, ReadAsTheTablesExpect) {
    for (const auto& f : GetParam().files) res.write(f.first, f.second);
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Readers, GerTableRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TableCase>& i) { return std::string(i.param.name); });

// Missing files do not stop the manager from coming up: its map is empty, and a look-up gives null
// and logs the id.
TEST_F(GeneralTest, MissingTablesAreLoggedAndLeaveEmptyTables) {
    QZ_GerManager* m = gers();
    EXPECT_TRUE(m->getGerTempleteMap().empty());
    EXPECT_TRUE(log.contains("init general templete failed."));
    EXPECT_TRUE(log.contains("red xml failed! general_uniqueskill.xml "));
    EXPECT_TRUE(log.contains("initGerLetter2 failed."));
    EXPECT_EQ(m->getGerTempleteByID(4), nullptr);
    EXPECT_TRUE(log.contains("ID:4 ger not exist."));
}

TEST_F(GeneralTest, AttributeIndexGivesWhatTheWalkGives) {
    // Element 1 names nothing (two types), element 2 names 4, element 3 has no Name, element 4
    // names 5 only, element 5 names every kind that reaches it.
    const std::string doc =
        "<r><Attribute Type=\"4\" Type=\"5\" Name=\"x\"/><Attribute Type=\"4\" Name=\"Four\" Type=\"6\"/>"
        "<Attribute Type=\"5\"/><Attribute Type=\"5\" Name=\"Five\"/><Attribute Name=\"All\"/>"
        "<Attribute Type=\"7\" Name=\"Seven\"/></r>";
    // The document is declared before the index built from it, so it is destroyed after it.
    QZ_XmlDoc d(QZ_XmlReader::parseMemory(doc.data(), doc.size()));
    QZ_AttributeNameIndex names(d.get());
    EXPECT_EQ(*names.find(4), "Four");
    EXPECT_EQ(*names.find(5), "Five");
    // Seven names type 7 itself but stands behind All, which catches it first; -1, which no
    // element names, ends there too. Order in the file decides, not the closer match.
    EXPECT_EQ(*names.find(7), "All");
    EXPECT_EQ(*names.find(-1), "All");
    QZ_AttributeNameIndex empty(nullptr);
    EXPECT_EQ(empty.find(4), nullptr);
}

TEST_F(GeneralTest, SkillsAndDestiniesByIdWithFirstRowKept) {
    res.write("xml/skill/skill.xml",
              "<r><skill skillName=\"Slash\" skillID=\"101\" skillIcon=\"s.png\"/><skill skillID=\"101\" skillName=\"B\"/></r>");
    // Written before the destiny manager is first used, because the destiny's attribute of type 1
    // gets its name Atk from this table.
    res.write("xml/description/general_atrribute.xml", "<r><Attribute Type=\"1\" Name=\"Atk\"/></r>");
    res.write("xml/destiny.xml",
              "<r><destiny destinyType=\"2\" destinyID=\"7\" destinyNeed1=\"1001\" destinyName=\"Bond\">"
              "<Attribute Type=\"1\" Value=\"12.5\"/></destiny><destiny destinyID=\"7\" destinyName=\"Late\"/></r>");
    QZ_SkillData* s = QZ_SkillManager::getInstance()->getSkillDataByID(101);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->getSkillName(), "Slash");
    EXPECT_STREQ(s->getSkillIcon(), "s.png");
    EXPECT_EQ(QZ_SkillManager::getInstance()->getSkillDataByID(5), nullptr);
    EXPECT_TRUE(log.contains("ID:5 skill not exist."));
    QZ_DestinyData* d = QZ_DestinyManager::getInstance()->getDestinyDataByID(7);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->getDestinyName(), "Bond");
    EXPECT_EQ(d->getDestinyType(), 2);
    EXPECT_EQ(d->getDestinyNeed1(), 1001);
    EXPECT_EQ(d->getDestinyNeed2(), 0);
    ASSERT_EQ(d->getDestinyAttributeArray()->count(), 1u);
    EXPECT_STREQ(static_cast<QZ_DestinyAttribute*>(d->getDestinyAttributeArray()->objectAtIndex(0))->getName(), "Atk");
    EXPECT_EQ(QZ_DestinyManager::getInstance()->getDestinyDataByID(8), nullptr);
    EXPECT_TRUE(log.contains("ID:8 destiny not exist."));
}

// Both files exist when the manager loads and both define general 1; the name shows that the twin
// was read.
TEST_F(GeneralTest, TablesPreferTheirEncipheredTwins) {
    res.write("xml/general.xml", "<r><general gertypeid=\"1\" gername=\"plain\"/></r>");
    testsupport::writeTwinOnly(res, "xml/general.xml", "<r><general gertypeid=\"1\" gername=\"twin\"/></r>");
    EXPECT_STREQ(gers()->getGerTempleteByID(1)->getGerName(), "twin");
}

}  // namespace
}  // namespace generaltest
