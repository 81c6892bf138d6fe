/*
 * Generates layouts, sprite sheet lists, tables and texts for fight screens under a given root.
 * Small helpers build node trees, the layout functions assemble them into screens, cards and
 * effects, and writeFightResources saves each tree through Writer. The pieces refer to each other
 * by name, layouts to frames in the sheets and the action table to effect layouts, so a renamed
 * frame or effect has to change in both places.
 */
#include "support/FightResources.h"

#include <fstream>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutNodeBuilder.h"
#include "engine/Log.h"
#include "support/WidgetFixture.h"

namespace testsupport {

namespace {
using engine::LayoutBuilder;
using engine::LayoutNodeBuilder;

// The sheet of the fight screens' pictures (the layouts name their frames in it).
const char* const kSheet = "fight_pic.plist";

// Control events of a touch that ends inside.
constexpr unsigned kTouchUpInside = 32;

// An empty member leaves the node unnamed, which suits a group that just holds a position, as in
// speedButtons.
LayoutNodeBuilder node(const std::string& member, float x, float y) {
    LayoutNodeBuilder n("Node");
    if (!member.empty()) n.member(member);
    n.position(x, y);
    return n;
}

// Every layout here passes an empty text, so a label starts with a member name, a place and font
// size 12, and shows nothing until it is filled.
LayoutNodeBuilder label(const std::string& member, float x, float y, const std::string& text) {
    return LayoutNodeBuilder("LabelTTF").member(member).position(x, y).string(text).fontSize(12);
}

// Member and frame may each be empty: the card's face and the dice have a name and no picture, the
// picture inside moreinfo has a frame and no name. A frame that is given has to be in the
// fight_pic list in writeFightResources.
LayoutNodeBuilder sprite(const std::string& member, float x, float y, const std::string& frame) {
    LayoutNodeBuilder s("Sprite");
    if (!member.empty()) s.member(member);
    s.position(x, y);
    if (!frame.empty()) s.displayFrame(kSheet, frame);
    return s;
}

// The button gets no member name, so the selector is its one tie to the screen's code.
LayoutNodeBuilder button(const std::string& selector, float x, float y) {
    return LayoutNodeBuilder("ControlButton").position(x, y).prop("preferedSize", "Size", engine::PlistValue::arrayOf({80.0, 30.0, 0}))
        .controlSelector(selector, kTouchUpInside);
}

// A menu holding one image item of the skip frame, inside a node of that member name.
LayoutNodeBuilder skipButton(const std::string& holder, float x, float y) {
    // The battle and arena layouts share this under the holder m_pNodeJump, so both screens have
    // to answer the selector goMainMenu. Menu and item sit at 0, 0, so moving or hiding the holder
    // does the same to the whole button.
    return node(holder, x, y)
        .child(LayoutNodeBuilder("Menu").member("m_pMenu").position(0, 0).contentSize(1, 1)
                   .child(LayoutNodeBuilder("MenuItemImage").position(0, 0)
                              .spriteFrame("normalSpriteFrame", kSheet, "btn_skip.png").menuSelector("goMainMenu")));
}

// The two pictures lie on the same point and both start visible, so the layout itself does not
// pick a speed; that is left to the screen. The group is unnamed, and the pictures are reached by
// their own member names.
LayoutNodeBuilder speedButtons(float x, float y) {
    return node("", x, y)
        .child(button("onSpeedUpClick", 0, 0))
        .child(sprite("m_pNodeNormal", 0, 0, "ico_speed_1.png"))
        .child(sprite("m_pNodeSpeed", 0, 0, "ico_speed_2.png"));
}

// The level stands 60 to the right of the name. All three member names are passed in because one
// screen holds two headers, its own role's and the other role's.
LayoutNodeBuilder roleHeader(const std::string& holder, const std::string& name, const std::string& level, float x, float y) {
    return node(holder, x, y).child(label(name, 0, 0, "")).child(label(level, 60, 0, ""));
}

// A row group of three position nodes.
LayoutNodeBuilder row(const std::string& group, const std::string& stem, int first, float y) {
    // Names count on from first: group Node-b2 with stem b and first 4 gets b4, b5 and b6 at x 60,
    // 160 and 260. The group itself stays at 0, 0, so y is a height in the layer.
    LayoutNodeBuilder g = node(group, 0, 0);
    for (int i = 0; i < 3; ++i) g.child(node(stem + std::to_string(first + i), 60.0f + 100.0f * i, y));
    return g;
}

// Three slots at x 20, 60 and 100, counted from 0, while the position rows count from 1 or 4. With
// stem My, slot 0 gets m_pNodeMyAssis0, m_pNodeMyAssisDead0 and m_pNodeMyAssisProhibit0. The dead
// mark starts visible and the prohibit node hidden.
LayoutNodeBuilder assistPanel(const std::string& holder, const std::string& stem, float y) {
    LayoutNodeBuilder p = node(holder, 0, y);
    for (int i = 0; i < 3; ++i) {
        float x = 20.0f + 40.0f * i;
        p.child(node("m_pNode" + stem + "Assis" + std::to_string(i), x, 0));
        p.child(sprite("m_pNode" + stem + "AssisDead" + std::to_string(i), x, 0, "ico_dead.png"));
        p.child(node("m_pNode" + stem + "AssisProhibit" + std::to_string(i), x, 0).visible(false));
    }
    return p;
}

// The rows mirror around the middle height of 240: a1 to a3 at 150 and b1 to b3 at 330 are both 90
// away, a4 to a6 at 60 and b4 to b6 at 420 both 180. The boss rows use the same points as the b
// rows, so either group can hold the upper side. Moving one row means moving its counterparts to
// keep this.
LayoutBuilder battleLayout() {
    LayoutNodeBuilder root("Layer");
    root.contentSize(320, 480)
        .child(row("Node-boss2", "boss", 4, 420))
        .child(row("Node-boss1", "boss", 1, 330))
        .child(row("Node-b2", "b", 4, 420))
        .child(row("Node-b1", "b", 1, 330))
        .child(row("Node-a1", "a", 1, 150))
        .child(row("Node-a2", "a", 4, 60))
        .child(node("Node-ready", 160, 240))
        .child(node("Node-start", 160, 240))
        .child(sprite("morehide", 300, 240, "ico_more.png"))
        .child(sprite("moreshow", 300, 240, "ico_less.png"))
        .child(skipButton("m_pNodeJump", 280, 20))
        .child(speedButtons(40, 20))
        .child(roleHeader("m_pNodeOtherRole", "m_pOtherRoleName", "m_pOtherRoleLevel", 20, 465))
        .child(roleHeader("m_pNodeRole", "m_pRoleName", "m_pRoleLevel", 20, 250))
        .child(node("m_pNodeDungeon", 160, 465).child(label("m_pLabelDungeonLevel", 0, 0, "")))
        .child(node("m_pNodeMyPeri", 20, 200))
        .child(node("m_pNodeEnemyPeri", 20, 380))
        .child(assistPanel("m_pNodeMyExtGer", "My", 10))
        .child(assistPanel("m_pNodeEnemyGer", "Enemy", 455));
    // Two half-second timelines, numbered 0 and 1; arenaLayout has the same pair under the same
    // names.
    return LayoutBuilder(root).sequence(0, "ready", 0.5f).sequence(1, "start", 0.5f);
}

// The card: picture, frames, bars, name, damage area and details; one timeline per animation
// the action table names.
LayoutBuilder cardLayout() {
    // The root is 64 by 96, with face, card and elite mark centred on 32, 48. writeFightResources
    // saves this tree twice, as anm_general.ccbi and anm_arena.ccbi, so a change here reaches the
    // cards of both kinds of fight.
    LayoutNodeBuilder root("Node");
    root.contentSize(64, 96)
        .child(sprite("m_pSpriteFace", 32, 48, ""))
        .child(sprite("m_pCard", 32, 48, "card_frame.png"))
        .child(sprite("m_pCamp", 8, 88, "ico_camp_0.png"))
        .child(sprite("m_pElite", 32, 48, "pic_card_elite_1.png"))
        .child(sprite("blood", 32, 6, "bar_hp.png"))
        .child(sprite("sp", 32, 2, "bar_sp.png"))
        .child(node("damage", 8, 40).contentSize(48, 40))
        .child(label("gername", 32, 90, ""))
        .child(node("moreinfo", 32, 48).child(sprite("", 0, 0, "ico_more.png")));
    LayoutBuilder b(root);
    // Ids follow the list, enter 0 to peri 9, so a new name belongs at the end if the old ids are
    // to stay. Each timeline lasts 0.3 seconds, whatever actionTime the action table gives.
    const char* animations[] = {"enter", "attack", "skill", "hurt", "die", "reel", "stand", "buff", "open", "peri"};
    int id = 0;
    for (const char* a : animations) b.sequence(id++, a, 0.3f);
    return b;
}

LayoutBuilder damageLayout() {
    // The number node is an empty holder at the left edge, half way up the box of height 30. Both
    // timelines last 0.8 seconds, so a critical hit takes no longer to show than a plain one.
    LayoutNodeBuilder root("Node");
    root.contentSize(80, 30).child(node("number", 0, 15));
    return LayoutBuilder(root).sequence(0, "show", 0.8f, true).sequence(1, "crit", 0.8f);
}

LayoutBuilder effectLayout(const std::string& frame, float length) {
    // One unnamed picture and one timeline called play. Keep length equal to the effectTime in
    // fightActionTable: efc_hit.ccbi has 0.3 in both places, efc_death.ccbi 0.4.
    LayoutNodeBuilder root("Node");
    root.child(sprite("", 0, 0, frame));
    return LayoutBuilder(root).sequence(0, "play", length, true);
}

// The dice throw of action 228: four dice and their texts.
LayoutBuilder diceLayout() {
    // Dice 1 to 4 stand at x 50, 100, 150 and 200, each with its text 40 below; the numbers in the
    // names start at 1, not 0. The timeline's 1.0 second equals the effectTime of efc_dice.ccbi in
    // the action table.
    LayoutNodeBuilder root("Node");
    for (int i = 1; i <= 4; ++i)
        root.child(sprite("m_pDice" + std::to_string(i), 50.0f * i, 240, ""))
            .child(label("m_pDiceDes" + std::to_string(i), 50.0f * i, 200, ""));
    return LayoutBuilder(root).sequence(0, "play", 1.0f, true);
}

LayoutBuilder arenaLayout() {
    // The own side is below and the other side above: the general nodes at 140 and 340 and the
    // rage marks at 120 and 360 lie equally far from 240. Under m_pNodeHp, which sits at 0, 0, the
    // other side's labels and bars repeat the own ones 400 higher, so the name at 60 has its
    // counterpart at 460.
    LayoutNodeBuilder root("Layer");
    root.contentSize(320, 480)
        .child(node("m_pNodeGer", 160, 140))
        .child(node("m_pNodeOtherGer", 160, 340))
        .child(node("m_pNodeRandomNumber", 60, 240).contentSize(200, 40))
        .child(node("m_pNodeHp", 0, 0)
                   .child(label("m_pGerName", 60, 60, ""))
                   .child(label("m_pGerHp", 60, 45, ""))
                   .child(label("m_pGerSp", 60, 30, ""))
                   .child(sprite("m_pBloodBar", 160, 45, "bar_hp.png"))
                   .child(sprite("m_pSpBar", 160, 30, "bar_sp.png"))
                   .child(label("m_pOtherGerName", 60, 460, ""))
                   .child(label("m_pOtherGerHp", 60, 445, ""))
                   .child(label("m_pOtherGerSp", 60, 430, ""))
                   .child(sprite("m_pOtherBloodBar", 160, 445, "bar_hp.png"))
                   .child(sprite("m_pOtherSpBar", 160, 430, "bar_sp.png")))
        .child(node("m_pNodeTurn", 280, 240).child(label("m_pCurTurn", 0, 0, "")))
        .child(skipButton("m_pNodeJump", 280, 20))
        .child(speedButtons(40, 20))
        .child(sprite("m_pMaxSpEffect", 160, 120, "ico_rage.png"))
        .child(sprite("m_pMaxSpEffectOther", 160, 360, "ico_rage.png"))
        .child(label("m_pBuffDes1", 160, 200, ""))
        .child(label("m_pBuffDes2", 160, 280, ""))
        .child(roleHeader("m_pNodeOtherRole", "m_pOtherRoleName", "m_pOtherRoleLevel", 20, 470))
        .child(roleHeader("m_pNodeRole", "m_pRoleName", "m_pRoleLevel", 20, 10));
    return LayoutBuilder(root).sequence(0, "ready", 0.5f).sequence(1, "start", 0.5f);
}

LayoutBuilder replayResultLayout() {
    // The own side is on the left and the enemy on the right, 160 apart. The win and lose pictures
    // share one point and both start visible, so the screen has to choose between them. Unlike the
    // fight layouts it has no timelines.
    LayoutNodeBuilder root("Layer");
    root.contentSize(320, 480)
        .child(label("my_role_name", 80, 420, ""))
        .child(label("enemy_role_name", 240, 420, ""))
        .child(node("my_pos", 50, 340).contentSize(60, 50))
        .child(node("enemy_pos", 210, 340).contentSize(60, 50))
        .child(sprite("m_pNodeSuccess", 160, 450, "ico_win.png"))
        .child(sprite("m_pNodeFailed", 160, 450, "ico_lose.png"))
        .child(button("onReplayClicked", 100, 40))
        .child(button("onBackClicked", 220, 40));
    return LayoutBuilder(root);
}

LayoutBuilder replayHeadLayout() {
    // The two skill pictures share the point 45, 5 and, like the dead mark, start visible, so
    // whatever fills the head decides which of them stay.
    LayoutNodeBuilder root("Node");
    root.contentSize(50, 50)
        .child(sprite("sprite_face", 25, 25, ""))
        .child(sprite("sprite_quality", 25, 25, "pic_bkg_item_quality_1.png"))
        .child(sprite("sprite_elite", 25, 25, "pic_icon_elite_1.png"))
        .child(label("name", 25, -6, ""))
        .child(label("level", 40, 40, ""))
        .child(sprite("m_pNodeIsDead", 25, 25, "ico_dead.png"))
        .child(sprite("m_pUniqueSkillInActive", 45, 5, "ico_skill_0.png"))
        .child(sprite("m_pUniqueSkillActive", 45, 5, "ico_skill_1.png"));
    return LayoutBuilder(root);
}

// Lays the frames side by side in one row, starting at x 0: two names at width 12 land at x 0 and
// 12. An empty list gives no frames. The order of the names sets the rectangles, so inserting one
// shifts all those behind it.
std::vector<SheetFrame> frames(const std::vector<std::string>& names, int w, int h) {
    std::vector<SheetFrame> out;
    int x = 0;
    for (const std::string& n : names) {
        out.push_back(SheetFrame{n, x, 0, w, h});
        x += w;
    }
    return out;
}

// Gathers failures over many writes: ok turns false at the first file that fails and stays so,
// while the files after it are still tried.
struct Writer {
    std::string root;
    bool ok = true;
    // A plain write: test trees need no durability, and syncing thirty files a test is slow.
    void file(const std::string& relative, const std::string& content) {
        // No separator is added, so root has to end in a slash. A root of out and the file
        // xml/a.xml would otherwise give outxml/a.xml.
        std::string path = root + relative;
        size_t slash = path.rfind('/');
        // An output stream creates no folders, so the parent has to exist before the file is
        // opened. A path without a slash has no parent to make.
        if (slash != std::string::npos) engine::FileUtils::createDirectories(path.substr(0, slash));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        // Covers the open as well, since writing to a stream that did not open leaves it failed.
        if (!out) {
            engine::log("writeFightResources: cannot write %s", relative.c_str());
            ok = false;
        }
    }
    // The names end in .ccbi, as the action table spells them, but the content is XML text.
    void layout(const std::string& name, const LayoutBuilder& b) { file("ccbfiles/" + name, b.toXml()); }
};
}  // namespace

// Ties the action ids of a fight record to an animation name, a type, times and effects. The type
// is what fightPauseTable pairs up, so both tables must agree on its numbers: action 2, of type 1,
// followed by action 20, of type 3, falls under the pair 1 and 3 with its 0.2. A record carries
// the id in one byte, and the highest here, 240, fits. The ids are not in order, 229 to 232 coming
// last.
std::string fightActionTable() {
    // The text starts right after the parenthesis because an XML declaration must be the first
    // thing in a file; a line break before it would make the document malformed. Effects of one
    // action are placed by effectStartTime: in action 3 efc_fly.ccbi runs from 0 for 0.3 seconds,
    // and efc_hit.ccbi starts at 0.3, just as it ends.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action actionName="open" actionFlipName="" actionTime="0" actionType="0" actionID="0" moveTime="0"/>
<action actionName="attack" actionFlipName="" actionTime="0.1" actionType="1" actionID="1" moveTime="0"/>
<action actionName="attack" actionFlipName="" actionTime="0.2" actionType="1" actionID="2" moveTime="0.25">
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0.1" effectType="2" sound="sound/hit.mp3" flipType="0"/>
</action>
<action actionName="skill" actionFlipName="" actionTime="0.3" actionType="2" actionID="3" moveTime="0.25">
<effect effectName="efc_fly.ccbi" effectTime="0.3" effectStartTime="0" effectType="1" sound="" flipType="1"/>
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0.3" effectType="3" sound="" flipType="0"/>
<speffect effectName="efc_skill_sp.ccbi" effectTime="0.6" ccbirate="100" sound="sound/skill.mp3"/>
</action>
<action actionName="die" actionFlipName="" actionTime="0" actionType="3" actionID="4" moveTime="0">
<effect effectName="efc_death.ccbi" effectTime="0.4" effectStartTime="0" effectType="0" sound="" flipType="0"/>
</action>
<action actionName="stand" actionFlipName="" actionTime="0" actionType="4" actionID="5" moveTime="0"/>
<action actionName="reel" actionFlipName="" actionTime="0" actionType="4" actionID="6" moveTime="0"/>
<action actionName="hurt" actionFlipName="" actionTime="0" actionType="3" actionID="7" moveTime="0"/>
<action actionName="hurt" actionFlipName="" actionTime="0" actionType="3" actionID="8" moveTime="0"/>
<action actionName="enter" actionFlipName="" actionTime="0" actionType="5" actionID="9" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="10" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="11" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="12" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="13" moveTime="0"/>
<action actionName="stand" actionFlipName="" actionTime="0" actionType="5" actionID="14" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="18" moveTime="0"/>
<action actionName="hurt" actionFlipName="" actionTime="0" actionType="3" actionID="20" moveTime="0"/>
<action actionName="skill" actionFlipName="" actionTime="0.3" actionType="2" actionID="21" moveTime="0.25">
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0" effectType="2" sound="" flipType="0"/>
<speffect effectName="efc_skill_sp.ccbi" effectTime="0.6" ccbirate="30" sound="sound/skill.mp3"/>
</action>
<action actionName="skill" actionFlipName="" actionTime="0.3" actionType="2" actionID="23" moveTime="0">
<speffect effectName="efc_skill_sp.ccbi" effectTime="0.6" ccbirate="0" sound=""/>
</action>
<action actionName="peri" actionFlipName="" actionTime="0" actionType="7" actionID="101" moveTime="0"/>
<action actionName="attack" actionFlipName="" actionTime="0.5" actionType="2" actionID="220" moveTime="0"/>
<action actionName="hurt" actionFlipName="" actionTime="0.4" actionType="5" actionID="221" moveTime="0"/>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="222" moveTime="0"/>
<action actionName="skill" actionFlipName="skill_f" actionTime="0.6" actionType="2" actionID="226" moveTime="0">
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0" effectType="0" sound="" flipType="1"/>
</action>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="227" moveTime="0">
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0" effectType="2" sound="" flipType="0"/>
</action>
<action actionName="attack" actionFlipName="" actionTime="1.2" actionType="2" actionID="228" moveTime="0">
<speffect effectName="efc_dice.ccbi" effectTime="1.0" ccbirate="100" sound=""/>
</action>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="233" moveTime="0">
<effect effectName="efc_hit.ccbi" effectTime="0.3" effectStartTime="0" effectType="3" sound="" flipType="0"/>
</action>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="234" moveTime="0"/>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="235" moveTime="0"/>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="236" moveTime="0"/>
<action actionName="skill" actionFlipName="" actionTime="0.6" actionType="2" actionID="237" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="238" moveTime="0"/>
<action actionName="win" actionFlipName="" actionTime="0.5" actionType="3" actionID="239" moveTime="0">
<effect effectName="efc_red_ridingwin.ccbi" effectTime="0.5" effectStartTime="0" effectType="0" sound="" flipType="0"/>
</action>
<action actionName="lose" actionFlipName="" actionTime="0.5" actionType="3" actionID="240" moveTime="0">
<effect effectName="efc_blue_ridingdie.ccbi" effectTime="0.5" effectStartTime="0" effectType="0" sound="" flipType="0"/>
</action>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="229" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="230" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="231" moveTime="0"/>
<action actionName="buff" actionFlipName="" actionTime="0" actionType="6" actionID="232" moveTime="0"/>
</actions>
)";
}

// One row for each listed pair of types, the earlier action's first. The order matters: 1 then 3
// has 0.2, while 3 then 1 has 0.5. A pair not listed, such as 1 then 4, gets no row, so a new
// action type needs its pairs added here.
std::string fightPauseTable() {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actiontimes>\n";
    // After an attack (type 1) or a skill (2) the hurt actions (3) follow quickly; the next attack waits.
    const struct {
        int a, b;
        // Kept as text, so the file shows 0.3 exactly as typed, with no float formatting in
        // between.
        const char* t;
    } rows[] = {{0, 0, "0.3"}, {0, 1, "0.5"}, {0, 7, "0.4"}, {1, 1, "0.6"}, {1, 2, "0.6"}, {1, 3, "0.2"},
                {2, 1, "0.8"}, {2, 2, "0.8"}, {2, 3, "0.3"}, {3, 1, "0.5"}, {3, 2, "0.5"}, {3, 3, "0.1"},
                {3, 4, "0.1"}, {3, 5, "0.3"}, {4, 1, "0.4"}, {4, 3, "0.1"}, {5, 1, "0.4"}, {5, 3, "0.2"},
                {6, 1, "0.3"}, {7, 0, "0.4"}, {7, 1, "0.5"}};
    for (const auto& r : rows)
        s += engine::formatString("<actiontime actionType1=\"%d\" actionType2=\"%d\" time=\"%s\"/>\n", r.a, r.b, r.t);
    return s + "</actiontimes>\n";
}

// One line of id=text for each entry. Placeholders take their arguments by position, so their
// number, order and kind have to match the code that formats the text: 30000470 takes the level
// first and the VIP level second, and 60000007 takes a string while 60000006 takes nothing. The
// ids are not sorted, so look through the whole list before adding one.
std::string fightTexts() {
    return "10000005=确定\n"
           "10000014=确定\n"
           "10000059=体力不足，是否花费%d元宝购买体力？今日还可购买%d次\n"
           "10000060=体力不足\n"
           "10000061=今日购买次数已用完，充值成为VIP可增加购买次数\n"
           "10000063=今日购买次数已用完\n"
           "10000064=奇遇已过期\n"
           "10000065=奇遇已完成\n"
           "10000066=奇遇不存在\n"
           "10000067=关卡未开启\n"
           "10000068=挑战次数已用完\n"
           "10000635=是否花费%d元宝购买体力？今日还可购买%d次\n"
           "10000656=首次通关后才能跳过战斗\n"
           "10000657=VIP2或15级才能跳过战斗\n"
           "30000295=体力不足\n"
           "30000357=购买\n"
           "30000358=取消\n"
           "30000470=%d级或VIP%d开启加速\n"
           "30000479=充值\n"
           "30000480=取消\n"
           "30000508=今日购买次数已用完，是否充值？\n"
           "30000509=提示\n"
           "30000577=精锐\n"
           "30000578=勇猛\n"
           "30000670=购买\n"
           "30000671=取消\n"
           "30000711=充值\n"
           "60000006=神·\n"
           "10000335=圣·%s\n"
           "10000336=精·%s\n"
           "60000007=神·%s\n"
           "70000163=攻击提升\n"
           "70000164=防御提升\n"
           "70000165=暴击提升\n"
           "70000166=闪避提升\n"
           "70000167=怒气提升\n"
           "70000168=生命恢复\n";
}

// Writes what the options ask for and reports once at the end: false if a write failed on the way.
// The sprite sheet lists do not depend on an option, because layouts of different options name
// frames in them. With tables on and effects off, the action table still names effect layouts that
// this call did not write.
bool writeFightResources(const std::string& root, const FightResourceOptions& o) {
    Writer w{root};
    if (o.battleLayout) w.layout("gui_battle_main.ccbi", battleLayout());
    // The damage layout comes along with the card, which holds the damage area.
    if (o.cardLayout) {
        w.layout("anm_general.ccbi", cardLayout());
        w.layout("efc_damage.ccbi", damageLayout());
    }
    if (o.arenaLayouts) {
        w.layout("gui_main_arena_battle.ccbi", arenaLayout());
        // The same tree as anm_general.ccbi, so the cards of both kinds of fight have the same
        // members and timelines.
        w.layout("anm_arena.ccbi", cardLayout());
        w.layout("gui_result_compareteam3.ccbi", replayResultLayout());
        w.layout("obj_general_unit3.ccbi", replayHeadLayout());
    }
    if (o.effects) {
        // File name, picture and length in seconds. Several effects share a picture, the four
        // efc_debuff layouts for one, so the file name tells them apart and the frame does not.
        const struct {
            const char* name;
            const char* frame;
            float length;
        } effects[] = {{"efc_hit.ccbi", "efc_hit.png", 0.3f},          {"efc_fly.ccbi", "efc_fly.png", 0.3f},
                       {"efc_skill_sp.ccbi", "efc_skill.png", 0.6f},   {"efc_death.ccbi", "efc_death.png", 0.4f},
                       {"efc_reel.ccbi", "efc_reel.png", 0.5f},        {"efc_angry.ccbi", "efc_angry.png", 0.5f},
                       {"efc_wudi.ccbi", "efc_wudi.png", 0.5f},        {"efc_yuanjunjianshang.ccbi", "efc_shield.png", 0.5f},
                       {"efc_debuff_01.ccbi", "efc_debuff.png", 0.5f}, {"efc_debuff_02.ccbi", "efc_debuff.png", 0.5f},
                       {"efc_debuff_03.ccbi", "efc_debuff.png", 0.5f}, {"efc_debuff_04.ccbi", "efc_debuff.png", 0.5f},
                       {"efc_red_ridingwin.ccbi", "efc_hit.png", 0.5f}, {"efc_blue_ridingwin.ccbi", "efc_hit.png", 0.5f},
                       {"efc_red_ridingdie.ccbi", "efc_death.png", 0.5f}, {"efc_blue_ridingdie.ccbi", "efc_death.png", 0.5f}};
        for (const auto& e : effects) w.layout(e.name, effectLayout(e.frame, e.length));
        // Kept out of the loop because it has four dice and four texts with member names instead
        // of one unnamed picture.
        w.layout("efc_dice.ccbi", diceLayout());
    }
    // Ten digits, three signs and two names given as byte escapes, which keeps those two
    // independent of the source file's encoding. At a width of 12 the last of the fifteen starts
    // at x 168.
    std::vector<std::string> numbers = {"0.png", "1.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png",
                                        "8.png", "9.png", "add.png", "sub.png", "point.png",
                                        "\xE4\xB8\x87.png", "\xE4\xBA\xBF.png"};
    // Writes the list of frames alone; number.png, which it names, is not made here. The same goes
    // for the other sheets below.
    w.file("number.plist", sheetPlist("number.png", frames(numbers, 12, 16)));
    // Holds each frame the layouts above name, so a new picture in a layout needs its name here
    // too. The 34 frames of width 60 make a strip 2040 wide, the last one starting at x 1980.
    w.file(kSheet,
           sheetPlist("fight_pic.png", frames({"ico_camp_0.png", "ico_camp_1.png", "ico_camp_2.png", "pic_card_elite_1.png",
                                           "pic_card_elite_2.png", "pic_card_elite_3.png", "card_frame.png", "bar_hp.png",
                                           "bar_sp.png", "btn_skip.png", "ico_speed_1.png", "ico_speed_2.png",
                                           "ico_more.png", "ico_less.png", "ico_dead.png", "ico_rage.png", "ico_win.png",
                                           "ico_lose.png", "pic_bkg_item_quality_1.png", "pic_bkg_item_quality_2.png",
                                           "pic_icon_elite_1.png", "pic_icon_elite_2.png", "pic_icon_elite_3.png",
                                           "ico_skill_0.png", "ico_skill_1.png", "efc_hit.png", "efc_fly.png",
                                           "efc_skill.png", "efc_death.png", "efc_reel.png", "efc_angry.png",
                                           "efc_wudi.png", "efc_shield.png", "efc_debuff.png"},
                                          60, 30)));
    // The names jump from S_6 to S_11 but the rectangles do not: S_11 follows directly at x 192.
    w.file("frm_24.plist", sheetPlist("frm_24.png", frames({"S_1.png", "S_2.png", "S_3.png", "S_4.png", "S_5.png", "S_6.png",
                                                            "S_11.png", "S_12.png", "S_13.png", "S_14.png", "S_15.png",
                                                            "S_16.png"},
                                                           32, 32)));
    // Two frames for each sheet, 64 by 96 like the card layout.
    w.file("frm_m1_victory.plist", sheetPlist("frm_m1_victory.png", frames({"m1_victory_0.png", "m1_victory_1.png"}, 64, 96)));
    w.file("frm_m2_victory.plist", sheetPlist("frm_m2_victory.png", frames({"m2_victory_0.png", "m2_victory_1.png"}, 64, 96)));
    if (o.tables) {
        // The two tables go out together, since the types in the first are the keys of the second.
        w.file("xml/action/action.xml", fightActionTable());
        w.file("xml/actiontime.xml", fightPauseTable());
        // Lists the other description files by their names within the same folder. A further one
        // written here needs its own line in this list as well.
        w.file("xml/description/config.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n<file path=\"background_music.xml\"/>\n"
               "<file path=\"quality.xml\"/>\n</config>\n");
        w.file("xml/description/background_music.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<background_music>\n"
               "<music id=\"0\" filepath=\"music/login_bg.mp3\"/>\n<music id=\"1\" filepath=\"music/fight_bg.mp3\"/>\n"
               "<music id=\"2\" filepath=\"music/fight_win.mp3\"/>\n<music id=\"3\" filepath=\"music/fight_lose.mp3\"/>\n"
               "</background_music>\n");
        // One colour for each quality id from 1 to 7, its channels running from 0 to 255: id 1 is
        // white, id 2 pure green.
        w.file("xml/description/quality.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quality>\n"
               "<item id=\"1\" r=\"255\" g=\"255\" b=\"255\"/>\n<item id=\"2\" r=\"0\" g=\"255\" b=\"0\"/>\n"
               "<item id=\"3\" r=\"0\" g=\"128\" b=\"255\"/>\n<item id=\"4\" r=\"160\" g=\"32\" b=\"240\"/>\n"
               "<item id=\"5\" r=\"255\" g=\"128\" b=\"0\"/>\n<item id=\"6\" r=\"255\" g=\"0\" b=\"0\"/>\n"
               "<item id=\"7\" r=\"255\" g=\"215\" b=\"0\"/>\n</quality>\n");
    }
    if (o.texts) w.file("language/language_zh.ini", fightTexts());
    return w.ok;
}

}  // namespace testsupport
