/*
 * Prepares the data that the bag and upgrade screen tests run on. Set-up extends the base fixture
 * by writing the cost, recipe and gem tables as XML resources, then registering the texts the
 * screens format. A test can afterwards call the bulk fill, which puts items straight into the
 * manager's bag array and refreshes the arrays derived from it once at the end.
 */
#include "Game/Item/ItemScreensFixture.h"

#include "Game/Item/ItemManager.h"

namespace itemtest {

void ItemScreensFixture::SetUp() {
    ItemViewFixture::SetUp();
    std::string item = kViewItemTable;
    // The 16 is the length of newItemID="1011", so exactly that attribute is replaced and
    // breakthroughID lands right behind it. If the base table lost that text, find would give npos
    // and replace would throw std::out_of_range.
    item.replace(item.find("newItemID=\"1011\""), 16, "newItemID=\"1011\" breakthroughID=\"77\"");
    writeResource("xml/item/item.xml", item);
    std::string ranks = "<root>";
    for (int r = 0; r <= 8; ++r) ranks += engine::formatString("<rank star=\"4\" quality=\"%d\" coin=\"%d\"/>", r, 100 * r);
    writeResource("xml/item/item_rank.xml", ranks + "</root>");
    writeResource("xml/item_rank_god.xml",
                  R"(<root><ger id="77"><item typeid="3301" num="2"/><item typeid="2401" num="5"/>)"
                  R"(<item typeid="3401" num="1"/></ger></root>)");
    writeResource("xml/backup_itemrank.xml",
                  R"(<root><Item id="26001"><attr level="3"><costitem typeid="21100" num="500"/>)"
                  R"(<costitem typeid="3301" num="4"/></attr></Item></root>)");
    std::string tears = "<t>";
    for (int lv = 1; lv <= 6; ++lv) tears += engine::formatString("<tears lv=\"%d\" id=\"3301\" num=\"%d\"/>", lv, lv);
    writeResource("xml/precious/precious_tear.xml", tears + "</t>");
    writeResource("xml/precious/precious.xml",
                  R"(<t><pru id="3401" type="2" lv="2"/><pru id="3402" type="0" lv="5"/><pru id="3403" type="7" lv="2"/></t>)");
    texts({{"10000218", "from level %d"}, {"10000300", "Lv%d->%d"}, {"10000303", "%llu coins"},
           {"10000447", "top rank"}, {"10000448", "no material"}, {"10000450", "really?"},
           {"10000451", "levelled"}, {"10000452", "ranked"}, {"10000453", "worn by %s"}, {"10000204", "yes"},
           {"10000003", "no"}, {"10000457", "level %d"}, {"10000677", "cannot open"}, {"10000678", "open failed"},
           {"30000406", "box refused"}, {"30000407", "box failed"}, {"60000010", "gems"}, {"60000011", "later"},
           {"60000125", "costs %d %s"}, {"60000126", "need %s"}, {"60000129", "material has gems"},
           {"60000130", "sold item has gems"}, {"60000242", "level cap"}, {"60000246", "gained %lld"},
           {"60000257", "pill 1"}, {"60000258", "pill 2"}, {"60000259", "pill 3"}, {"70000135", "reinforce"},
           {"70000136", "go"}});
}

// Uids run from first to first + n - 1 and are not checked against the bag, so callers must pick a
// free range.
void ItemScreensFixture::fill(unsigned n, uint16_t id, uint64_t first, uint16_t number) {
    const ItemTemplete* t = items()->findItemTemplete(id);
    for (unsigned i = 0; i < n; ++i) {
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(first + i);
        item->setItemID(id);
        item->setItemNumber(number);
        item->setItemLevel(1);
        // An id without a template still gives items, which then keep their default hole count.
        if (t) item->setMaxHoleNum(t->getMaxHoleNum());
        items()->itemDataArray->addObject(item);
    }
    items()->updateSubArray();
}

}  // namespace itemtest
