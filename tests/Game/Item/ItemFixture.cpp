/*
 * Builds a fresh item world for each test and feeds it through the same kind of messages the game
 * receives. SetUp lays down the resource files and texts before the wire harness exists, and
 * TearDown takes everything apart in reverse. giveItem and giveWorn push a reply and then run
 * deliver, so the item is in the manager when they return. standUp and lieutenant skip the wire
 * and place generals straight into the team data.
 */
#include "Game/Item/ItemFixture.h"

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "engine/MainThreadQueue.h"
#include "Game/Item/ItemMessages.h"
#include "Game/UI/WarningManager.h"

namespace itemtest {

// Many attributes are left out on purpose of the row's type, so a reader of this table also meets
// absent ones: 4102, for example, has no ComposeCommonMaxNum while 4001 and 4101 allow 3.
const char* const kItemTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
<Item Id="1001" Type="1" Name="铁剑" Icon="i1001.png" Star="4" RankMax="20" Cost="100" stone="3"><Attribute Type="1" Value="100"/><Attribute Type="2" Value="200"/></Item>
<Item Id="1002" Type="2" Name="铁甲" Star="5" RankMax="20" Cost="200"/>
<Item Id="1003" Type="3" Name="铁马" Star="3" Cost="50"/>
<Item Id="2001" Type="4" Name="兵书" Star="5" RankMax="0" Cost="300"><Attribute Type="3" Value="10"/></Item>
<Item Id="2002" Type="5" Name="战鼓" Star="5" RankMax="10" Cost="300"><Attribute Type="4" Value="10"/></Item>
<Item Id="2003" Type="6" Name="玉玺" Star="4" RankMax="10" Cost="300"><Attribute Type="3" Value="5"/><Attribute Type="5" Value="5"/></Item>
<Item Id="1801" Type="18" Name="援军令" Star="4"/>
<Item Id="3001" Type="19" Name="宝箱" Star="2"/>
<Item Id="2401" Type="24" Name="礼包" Star="2"/>
<Item Id="3701" Type="37" Name="碎片包" Star="2"/>
<Item Id="3301" Type="33" Name="材料" Star="2"/>
<Item Id="21141" Type="19" Name="三星万能将魂" Star="3"/>
<Item Id="21142" Type="19" Name="四星万能将魂" Star="4"/>
<Item Id="21143" Type="19" Name="五星万能将魂" Star="5"/>
<Item Id="21144" Type="19" Name="三星万能碎片" Star="3"/>
<Item Id="21145" Type="19" Name="四星万能碎片" Star="4"/>
<Item Id="21146" Type="19" Name="五星万能碎片" Star="5"/>
<Item Id="25070" Type="19" Name="首位礼包" Star="2"/>
<Item Id="4001" Type="20" Name="将魂" Star="3" ComposeItemID="5001" ComposeNeedNum="10" ComposeCommonMaxNum="3"/>
<Item Id="4101" Type="21" Name="剑碎片" Star="3" ComposeItemID="1001" ComposeNeedNum="10" ComposeCommonMaxNum="3"/>
<Item Id="4102" Type="22" Name="低碎片" Star="1" ComposeItemID="1002" ComposeNeedNum="10"/>
<Item Id="3401" Type="34" Name="宝石" Star="3"/>
<Item Id="3501" Type="35" Name="宝石碎片" Star="3"/>
<Item Id="3601" Type="36" Name="暗格" Star="1"/>
<Item Id="3801" Type="38" Name="符文" Star="4"/>
<Item Id="3802" Type="38" Name="金符文" Star="5"/>
<Item Id="9901" Type="99" Name="怪物" Star="1"/>
</root>
)";

// One entry per line in the form key=text. Entry 10000094 carries a %d that is filled in with a
// number when it is shown.
const char* const kTexts =
    "10000005=确定\n10000014=知道了\n10000084=碎片不足\n10000085=合成失败\n10000086=请选择出售的道具\n"
    "10000088=强化失败\n10000089=已满级\n10000090=银两不足\n10000093=已满品\n10000094=还差%d品\n"
    "10000097=材料不足\n10000101=精炼失败\n10000102=有已装备宝物\n10000313=神·\n10000314=真·\n60000101=金币不足\n"
    "60000113=孔已满\n60000114=无法卸下\n60000034=等级不足\n70000123=位置非法\n70000125=不能装在此位置\n70000128=未知错误\n70000238=符文二\n"
    "70000242=符文其他\n70000243=镶嵌成功\n";

void ItemFixture::SetUp() {
    EngineFixture::SetUp();
    // The file singleton is recreated so that it starts without the folders of an earlier test,
    // and is then pointed at this test's temporary ones.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(res.path());
    files->setWritablePath(writable.path());
    writeTable("xml/item/item.xml", kItemTable);
    std::string texts = kTexts;
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts.data(), texts.size());
    m_wire = std::make_unique<testsupport::WireHarness>();
    // Starts the message transcript empty, so that messages() holds what this test caused.
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void ItemFixture::TearDown() {
    // The singletons go first, while the wire, the file utilities and the engine still exist;
    // these follow in that order.
    QZ_RuneData::destroyInstance();
    QZ_PreciousData::destroyInstance();
    ItemManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_DestinyManager::purgeData();
    WarningManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_Message::purge();
    m_wire.reset();
    engine::FileUtils::destroyInstance();
    EngineFixture::TearDown();
}

void ItemFixture::deliver() {
    frames().runUntil(
        [] {
            // A message moves from one queue to the next on its way to the handler, so a single
            // empty queue proves nothing. All three have to be empty in the same check.
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
}

void ItemFixture::giveItem(uint64_t uid, uint16_t id, uint16_t number, uint8_t level, uint8_t rank, uint16_t exp) {
    // Called for its effect: the manager has to exist before the reply arrives, as it is the one
    // that takes the item in.
    items();
    // The fields have to stay in the order of the message, which differs from the parameters:
    // level and rank come before the number here. The leading 1 is the count of items in the list.
    wire().reply(ItemMsg::kNew).u16(1).u64(uid).u16(id).u8(level).u8(rank).u16(number).u32(0).u16(exp).push();
    deliver();
}

void ItemFixture::giveWorn(uint64_t uid, uint16_t id, uint64_t gerUID, uint8_t pos, uint8_t level, uint8_t rank) {
    items();
    // The equipment form carries the holder's uid and the slot where the bag form has the number.
    wire().reply(ItemMsg::kEquipReply).u16(1).u64(uid).u16(id).u8(level).u8(rank).u64(gerUID).u8(pos).u32(0).u16(0).push();
    deliver();
}

GerData* ItemFixture::standUp(uint8_t pos, uint64_t gerUID, uint16_t typeID) {
    auto* ger = new GerData();
    ger->setGerID(gerUID);
    ger->setGerTypeID(typeID);
    team()->m_pTeamPos[pos].setGer(ger);
    // Gives up the local reference once the position has taken the general. The returned pointer
    // is therefore borrowed and lasts as long as the team position holds it.
    ger->release();
    return ger;
}

GerData* ItemFixture::lieutenant(uint8_t entry, uint64_t gerUID) {
    auto* ger = new GerData();
    ger->setGerID(gerUID);
    // The entry is used as an index without a check, and unlike standUp this sets no type id.
    team()->m_pLieutenantArray[entry]->setGer(ger);
    ger->release();
    return ger;
}

}  // namespace itemtest
