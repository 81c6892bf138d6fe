/*
 * Prepares the singletons that item view tests read, and drives them. SetUp writes small XML
 * tables and texts and creates the wire; the helpers then add items, holes and generals directly
 * to the live managers, and deliver steps frames until the replies a test injected have been
 * handled. The outcome is read from the views or from the recorded message calls. Since this state
 * is shared through singletons, TearDown empties the running scene first and destroys managers
 * after it.
 */
#include "Game/Item/ItemViewFixture.h"

#include <cstring>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"

namespace itemtest {

// Rows differ in which fields they carry, so defaults come into play too: 1002 has no Icon, Card
// or Desc, 4102 no ComposeCommonMaxNum, and 4103 needs 0 pieces. The gem ids 3401 to 3403 must
// stay in step with the gem table that SetUp writes.
const char* const kViewItemTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
<Item Id="1001" Type="1" Name="Sword" Desc="A sword." Icon="i1001.png" Card="c1001.png" Star="4" RankMax="20" Cost="100" newItemID="1011" stone="4"><Attribute Type="1" Value="100"/><Attribute Type="2" Value="200"/><Attribute Type="7" Value="30"/></Item>
<Item Id="1002" Type="2" Name="Armour" Star="5" RankMax="20" Cost="200"><Attribute Type="2" Value="300"/></Item>
<Item Id="1003" Type="3" Name="Horse" Star="3" Cost="50"><Attribute Type="1" Value="10"/></Item>
<Item Id="1011" Type="1" Name="GodSword" Star="5" RankMax="20" Cost="100"/>
<Item Id="2001" Type="4" Name="Book" Star="5" RankMax="0" Cost="300"><Attribute Type="3" Value="10"/><Attribute Type="13" Value="275"/></Item>
<Item Id="2002" Type="5" Name="Drum" Star="5" RankMax="10" Cost="300"><Attribute Type="4" Value="10"/></Item>
<Item Id="2003" Type="6" Name="Seal" Star="4" RankMax="10" Cost="300"><Attribute Type="3" Value="5"/><Attribute Type="13" Value="275"/></Item>
<Item Id="2004" Type="7" Name="Fan" Star="3" RankMax="10" Cost="300"><Attribute Type="4" Value="7"/></Item>
<Item Id="2401" Type="24" Name="Box" Star="2" Stack="true"/>
<Item Id="2501" Type="24" Name="OneBox" Star="2" Stack="false"/>
<Item Id="25070" Type="19" Name="Pill" Desc="Eat it." Star="2" Stack="true"/>
<Item Id="21141" Type="19" Name="U3" Star="3"/>
<Item Id="21142" Type="19" Name="U4" Star="4"/>
<Item Id="21143" Type="19" Name="U5" Star="5"/>
<Item Id="21144" Type="19" Name="E3" Star="3"/>
<Item Id="21145" Type="19" Name="E4" Star="4"/>
<Item Id="21146" Type="19" Name="E5" Star="5"/>
<Item Id="4001" Type="20" Name="GerPiece" Star="3" ComposeItemID="5001" ComposeNeedNum="10" ComposeCommonMaxNum="3"/>
<Item Id="4101" Type="21" Name="SwordPiece" Star="3" ComposeItemID="1001" ComposeNeedNum="10" ComposeCommonMaxNum="3"/>
<Item Id="4102" Type="22" Name="LowPiece" Star="1" ComposeItemID="1002" ComposeNeedNum="10"/>
<Item Id="4103" Type="21" Name="ZeroPiece" Star="3" ComposeItemID="1001" ComposeNeedNum="0"/>
<Item Id="3401" Type="34" Name="Ruby" Star="2"/>
<Item Id="3402" Type="34" Name="Plain" Star="2"/>
<Item Id="3403" Type="34" Name="Topaz" Star="3"/>
<Item Id="3301" Type="33" Name="Ore" Desc="Ore text." Star="2"><Attribute Type="1" Value="5"/></Item>
<Item Id="3801" Type="38" Name="Rune" Star="4" RankMax="9"/>
<Item Id="1801" Type="18" Name="Banner" Star="4"/>
<Item Id="26001" Type="18" Name="Reinforce" Star="4" RankMax="10"/>
</root>
)";

namespace {
// One "id=text" pair per line. The adjacent literals join into a single string, so each must end
// in a line break or its last text would run into the next id. Placeholders such as %d and %s have
// to fit the arguments of the code that formats the text.
const char* const kTexts =
    "10000295=Lv%d\n10000588=four at most\n10000621=exp %u of %u\n10000622=top rank\n10000313=God \n10000314=True \n"
    "50000061=Attack\n50000062=Life\n60000022=Go\n60000037=treasure bag full\n60000038=equipment bag full\n"
    "60000119=in %s\n60000120=in %s +%d\n70000016=no more\n70000057=left\n70000058=uses %d %s\n"
    "70000059=%d of %s at most\n70000090=worn by %s\n70000131=nobody\n";
}  // namespace

void ItemViewFixture::SetUp() {
    GameDataFixture::SetUp();
    writeResource("xml/item/item.xml", kViewItemTable);
    writeResource("xml/precious/precious.xml",
                  R"(<t><pru id="3401" type="2" lv="1"/><pru id="3402" type="0" lv="1"/><pru id="3403" type="7" lv="2"/></t>)");
    std::string q = "<root>";
    // Red is ten times the quality while green and blue stay fixed, so a colour tells which row it
    // came from: quality 3 gives (30, 1, 2). Both ends, 0 and 12, have a row.
    for (int i = 0; i <= 12; ++i) q += engine::formatString("<q id=\"%d\" r=\"%d\" g=\"%d\" b=\"%d\"/>", i, 10 * i, 1, 2);
    writeResource("xml/description/quality.xml", q + "</root>");
    // Attribute 7, which item 1001 carries, has no row here, so that item has two described
    // attributes and one without a description.
    writeResource("xml/description/itematrribute.xml",
                  R"(<root><a id="1" Name="ATK" Icon="a1.png"/><a id="2" Name="HP" Icon="a2.png"/>)"
                  R"(<a id="3" Name="Break" Icon="a3.png"/><a id="4" Name="Guard" Icon="a4.png"/>)"
                  R"(<a id="13" Name="Absorb" Icon="a13.png"/></root>)");
    // Types 1 and 5 are the ones with an icon; items of other types find no row.
    writeResource("xml/description/itemtype.xml", R"(<root><t id="1" Icon="type1.png"/><t id="5" Icon="type5.png"/></root>)");
    writeResource("xml/description/config.xml",
                  "<config><file path=\"quality.xml\"/><file path=\"itematrribute.xml\"/><file path=\"itemtype.xml\"/>"
                  "</config>");
    // Dropped after the files are written, so that the next use builds the table anew instead of
    // keeping rows from an earlier instance.
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_TextMgr::getInstance()->loadTextFromBytes(kTexts, std::strlen(kTexts));
    m_wire = std::make_unique<testsupport::WireHarness>();
    // Calls recorded before this point must not show up in a test's transcript.
    clearMessages();
}

void ItemViewFixture::TearDown() {
    // Views leave the scene, and one more step runs, while the managers they may read still exist.
    // There may be no running scene at all.
    if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) s->removeAllChildren();
    step();
    QZ_ShopManager::destroyInstance();
    QZ_RuneData::destroyInstance();
    QZ_PreciousData::destroyInstance();
    m_wire.reset();
    GameDataFixture::TearDown();
}

// A known uid returns the stored item untouched and ignores the other arguments: after give(1,
// 1001), a call give(1, 1002) still yields the 1001 item.
ItemData* ItemViewFixture::give(uint64_t uid, uint16_t id, uint16_t number, uint8_t level, uint8_t rank, uint64_t holder) {
    if (ItemData* known = items()->findItemData(uid)) return known;
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(uid);
    item->setItemID(id);
    item->setItemNumber(number);
    item->setItemLevel(level);
    item->setItemRank(rank);
    item->setItemGerID(holder);
    // An id without a template is accepted; its maximum number of holes then keeps the default.
    if (const ItemTemplete* t = items()->findItemTemplete(id)) item->setMaxHoleNum(t->getMaxHoleNum());
    items()->itemDataArray->addObject(item);
    // The lists by type are derived from itemDataArray, so they have to be rebuilt after an
    // insertion.
    items()->updateSubArray();
    return item;
}

// Rewrites all positions, so nothing of an earlier call remains. For example holes(e, 2, 10003, 4,
// {0, 7}) gives positions 1 and 2 type 10003, puts gem 7 in position 2, and leaves the rest with
// type 0 and no gem.
void ItemViewFixture::holes(ItemData* equip, int open, uint16_t holeType, int maxHoles, std::initializer_list<uint64_t> gems) {
    equip->setMaxHoleNum(maxHoles);
    ItemData::HoleArray& h = equip->getHoleInfoArray();
    for (int i = 0; i < ItemData::kHoleCount; ++i) {
        h[i].setHolePosition(static_cast<uint8_t>(i + 1));
        h[i].setHoleType(i < open ? holeType : 0);
        h[i].setInlayPreUid(0);
    }
    int i = 0;
    for (uint64_t gem : gems) {
        // Gems past the last position are dropped. A gem is not checked against the number of open
        // holes.
        if (i < ItemData::kHoleCount) h[i].setInlayPreUid(gem);
        ++i;
    }
}

// The same object goes into the generals' array and onto the line-up, since code may look it up
// either way. A general who stood on the position before stays in the array.
GerData* ItemViewFixture::standUp(uint8_t pos, uint64_t gerUID, uint16_t typeID) {
    GerData* ger = engine::autoreleased(new GerData());
    ger->setGerID(gerUID);
    ger->setGerTypeID(typeID);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
    QZ_TeamData::getInstance()->m_pTeamPos[pos].setGer(ger);
    return ger;
}

// A message passes through several queues, so all three must be empty at the same moment; checking
// one alone could stop while a reply is on its way to the next.
void ItemViewFixture::deliver() {
    frames().runUntil(
        [] {
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
}

std::string ItemViewFixture::messages() const { return QZ_Message::sharedQZ_Message()->transcript(); }

void ItemViewFixture::clearMessages() { QZ_Message::sharedQZ_Message()->clearCalls(); }

// Null counts as not shown, so the result of a failed node lookup can be passed in directly.
bool ItemViewFixture::shown(const engine::Node* node) { return node && node->isVisible(); }

}  // namespace itemtest
