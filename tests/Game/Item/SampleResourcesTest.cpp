// The sample item tables of resources/ for the runner and the dev server: they load whole, and
// what one names another holds, the dev server's owned sample included.
#include <set>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Item/ItemFixture.h"

namespace itemtest {
namespace {

// Loads the item tables under resources/ through the item, gem and rune managers and follows the
// ids from one table to another, so a sample row that names an absent template fails here. The
// templates held by ItemManager are what recipes, rewards and gem costs are looked up in. The dev
// server's file is read directly as XML: its rows are checked against those templates and its uids
// against each other.
const std::string kResources = std::string(QZ_SOURCE_DIR) + "/resources/";

class ItemSampleResourcesTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // Has to come before the first items() or getInstance() call, since the managers read
        // their tables when they are made.
        engine::FileUtils::getInstance()->setResourceRoot(kResources);
    }
    uint16_t idOf(const xmlNode* row, const char* attr) {
        uint16_t id = 0;
        QZ_XmlAttrCursor::find(row, attr, id);
        return id;
    }
};

TEST_F(ItemSampleResourcesTest, EveryTableLoads) {
    items();
    QZ_PreciousData::getInstance();
    QZ_RuneData::getInstance();
    // A loader that misses its table logs it and still leaves a usable object, so the log is where
    // the failure shows.
    EXPECT_FALSE(logs.contains("failed")) << "a sample table is missing";
    EXPECT_FALSE(logs.contains("Error"));
    EXPECT_NE(items()->findItemTemplete(30001), nullptr);
    // 260 stands for 2.6 percent, shown as the whole number 3.
    EXPECT_EQ(items()->attrConvertToDes(13, 260.0f), "吸血： 3%");
}

TEST_F(ItemSampleResourcesTest, TablesNameOnlyTemplatesTheItemTableHolds) {
    ItemManager* m = items();
    auto known = [m](uint32_t id) { return m->findItemTemplete(id) != nullptr; };
    for (const ItemForgeTemplete* recipe : m->getItemForgeArray()) {
        EXPECT_TRUE(known(recipe->getItemID()));
        for (const ItemForgeTempleteValue& v : recipe->getForgeValues()) EXPECT_TRUE(known(v.getTypeID())) << v.getTypeID();
    }
    // Pointers avoid copying the arrays, and the braces deduce a single type, so the three getters
    // have to return the same array type. Only values of type 1 are checked as item ids.
    for (const auto* list : {&m->getLevelRewardArray(), &m->getTitleRewardArray(), &m->getGuildRewardArray()})
        for (const RewardTemplete* row : *list)
            for (const RewardTempleteValue* v : row->getRewardValues())
                if (v->getType() == 1) {
                    EXPECT_TRUE(known(v->getValueID())) << v->getValueID();
                }
    for (const TreaRecastCostTemplete* r : m->getTreaRecastCostArray()) EXPECT_TRUE(known(r->getCostId()));
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    for (const PreciousTypeTemplete* r : gems->getPreciousTypeTempleteArray()) {
        // Stops the test on failure, since the next line dereferences the result of the same
        // lookup.
        ASSERT_TRUE(known(static_cast<uint32_t>(r->getItemID())));
        EXPECT_EQ(m->findItemTemplete(static_cast<uint32_t>(r->getItemID()))->getItemType(), ITEM_TYPE_PRECIOUS);
    }
    for (const PreciousCostTemplete* r : gems->getPreciousCostTempleteArray()) EXPECT_TRUE(known(r->getCostId()));
    for (const ComposeCostTemplete* r : gems->getComposeCostTempleteArray()) {
        EXPECT_TRUE(known(r->getPropId()));
        EXPECT_TRUE(known(r->getMoneyId()));
        EXPECT_TRUE(known(r->getCostItemID()));
    }
    QZ_RuneData* runes = QZ_RuneData::getInstance();
    for (uint16_t id : {38001, 38002, 38003, 38101}) {
        EXPECT_NE(runes->getBaseConfig(id), nullptr) << id;
        EXPECT_EQ(runes->getAttrValueByRank(id, 9, 0), 300);
    }
    EXPECT_EQ(runes->getRankByExp(150, 4), 1);
}

TEST_F(ItemSampleResourcesTest, TheDevServersOwnedSampleNamesKnownItems) {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item/dev_items.xml");
    ASSERT_TRUE(doc);
    ItemManager* m = items();
    std::set<uint64_t> bagUids;
    // The first pass collects the uids of bag and worn rows alike, so the holes and rune rows
    // checked afterwards can refer to either, wherever they stand in the file.
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        std::string kind = reinterpret_cast<const char*>(row->name);
        uint64_t uid = 0;
        QZ_XmlAttrCursor::find(row, "uid", uid);
        if (kind == "bag" || kind == "worn") {
            const ItemTemplete* t = m->findItemTemplete(idOf(row, "id"));
            ASSERT_NE(t, nullptr) << uid;
            // insert() reports false for a uid already present, so a bag row and a worn row cannot
            // share one either.
            EXPECT_TRUE(bagUids.insert(uid).second) << "uid " << uid << " twice";
            if (kind == "worn") {
                EXPECT_TRUE(isEquipType(t->getItemType()) || t->isTreasure()) << uid;
            }
        }
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "holes")) {
        uint64_t equip = 0;
        QZ_XmlAttrCursor::find(row, "equip", equip);
        EXPECT_EQ(bagUids.count(equip), 1u);
        for (xmlNode* hole : QZ_XmlElements(row, "hole")) {
            uint64_t gem = 0;
            QZ_XmlAttrCursor::find(hole, "gem", gem);
            // A gem of 0 is an empty hole and needs no item.
            if (gem) {
                EXPECT_EQ(bagUids.count(gem), 1u);
            }
        }
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "rune")) {
        uint64_t uid = 0;
        QZ_XmlAttrCursor::find(row, "uid", uid);
        EXPECT_EQ(bagUids.count(uid), 1u) << uid;
    }
}

}  // namespace
}  // namespace itemtest
