/*
 * Runs the code generator over small layouts built in memory and checks the C++ header and source
 * text it writes, along with the members and selectors it collects on the way. Helper functions
 * build a node graph as plist values, the fixture writes it below a resource folder and points the
 * generator's two folder settings at temporary directories, and the generated pair is read back as
 * text. Later tests cover output that cannot be opened, a source that is missing and a layout that
 * includes itself. The closing part builds a class from the same macros it searches for as text,
 * then reads a layout with that class as owner, so the matched declarations are also known to
 * compile, override and bind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/CodeHelper/CodeGenerator.h"
#include "Common/ResourceFixture.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/MemberAssigner.h"
#include "engine/PlistValue.h"
#include "engine/PlistWriter.h"
#include "engine/SelectorResolver.h"
#include "engine/SettingsStore.h"
#include "support/EngineFixture.h"

using engine::PlistValue;

namespace {

// Builds one entry of a node's property list. The value is taken by value and moved into the
// dictionary, so a caller can pass a plain string or a whole array.
PlistValue property(const char* name, const char* type, PlistValue value) {
    return PlistValue::dict().with("name", name).with("type", type).with("value", std::move(value));
}
// The position of the selector name differs by kind: a menu item's array holds it second, as in
// {"", "onCloseClick", 1}, and a control's array holds it first, as in {"onOkClicked", 1, 1}.
// Swapping the two builders would put the name where the other kind does not keep it.
PlistValue menuSelector(const char* name) { return property("block", "Block", PlistValue::arrayOf({"", name, 1})); }
PlistValue controlSelector(const char* name) {
    return property("ccControl", "BlockCCControl", PlistValue::arrayOf({name, 1, 1}));
}
// Builds a node dictionary with all the keys these layouts use. The assignment type is 1 even for
// a node without a member name, so in these layouts only the name tells a bound node from an
// unbound one.
PlistValue node(const char* baseClass, const char* member = "", std::vector<PlistValue> props = {},
                std::vector<PlistValue> children = {}) {
    // Both lists are built as arrays before the dictionary, so a node without properties or
    // children still carries the two keys, each with an empty array.
    PlistValue p = PlistValue::array();
    for (PlistValue& v : props) p.append(std::move(v));
    PlistValue c = PlistValue::array();
    for (PlistValue& v : children) c.append(std::move(v));
    return PlistValue::dict()
        .with("baseClass", baseClass)
        .with("customClass", "")
        .with("memberVarAssignmentName", member)
        .with("memberVarAssignmentType", 1)
        .with("properties", std::move(p))
        .with("children", std::move(c));
}
// A node that stands for another layout file. The file name includes the ccbfiles/ folder, unlike
// the bare name passed to generateCodeByCcbFile.
PlistValue subLayout(const char* file) {
    return node("CCBFile", "", {property("ccbFile", "CCBFile", file)});
}

// Gives each test its own generator and a settings store that names the test's folders. Layouts go
// in through writeLayout, and results come back through header and source.
class CodeGeneratorTest : public ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // The store is a shared instance, so the current one is dropped before the folders are
        // set; the calls below then work on a newly obtained one.
        engine::SettingsStore::destroyInstance(false);
        engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kSourceFolderKey, res.path());
        // The output goes to a gen/ subfolder, which is where header() and source() look. A test
        // that changes this setting has to check its files another way.
        engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kOutputFolderKey, writable.path() + "gen/");
    }
    void TearDown() override {
        // Dropped before the base class tears down, so that the next user of the shared store does
        // not get folder paths that belonged to this test.
        engine::SettingsStore::destroyInstance(false);
        ResourceFixture::TearDown();
    }
    // Wraps a node graph in the document root and saves it below the resource folder. The name is
    // appended directly to the path, so it carries its own subfolder, such as
    // ccbfiles/gui_one.ccb.
    void writeLayout(const std::string& name, PlistValue graph) {
        PlistValue root = PlistValue::dict()
                              .with("nodeGraph", std::move(graph))
                              .with("sequences", PlistValue::array());
        // A fatal assertion needs a function that returns void. On failure it leaves this helper
        // only, and the calling test goes on to its next statement.
        ASSERT_TRUE(engine::PlistWriter::writeFile(root, res.path() + name));
    }
    std::string header(const char* cls) { return writable.read(std::string("gen/") + cls + ".h"); }
    std::string source(const char* cls) { return writable.read(std::string("gen/") + cls + ".cpp"); }

    CodeGenerator gen;
};

// The complete header for a layout with no members and no selectors, compared as a whole, so that
// a changed blank line, trailing space or banner fails the test. The banners for assignment and
// callbacks stand even with nothing under them, while the three hook declarations and the member
// variable section are absent.
const char* const kEmptyHeader =
    "//\n//  QZ_LayerEmpty\n//  ProjectQZ\n//\n//  Created by zhao \n//\n//\n\n"
    "#ifndef __QZ__QZ_LayerEmpty__\n#define __QZ__QZ_LayerEmpty__\n"
    "\n#include \"Game/UI/QZ_LayerWindowEx.h\"\n#include \"Game.h\"\n"
    "\nclass QZ_LayerEmpty : public QZ_LayerWindowEx\n{"
    "\n\n//---------------------------------------------//\n//======    构造|析构\n"
    "//---------------------------------------------//\n"
    "public:\n"
    "    QZ_LayerEmpty();\n"
    "    virtual ~QZ_LayerEmpty();\n"
    "    ENGINE_CREATE_FUNC(QZ_LayerEmpty)\n"
    "    virtual void onInitDidFinish();\n"
    "    virtual void onMessage(uint32_t msgId, engine::Ref* pObject);\n"
    "\n\n//---------------------------------------------//\n//======    事件|成员 指派\n"
    "//---------------------------------------------//\n"
    "public:\n"
    "\n\n//---------------------------------------------//\n//======    事件回调\n"
    "//---------------------------------------------//\n"
    "protected:\n"
    "//--------------button----------//\n"
    "\n//--------------menu----------//\n"
    "\n\n//---------------------------------------------//\n//======    界面刷新\n"
    "//---------------------------------------------//\n"
    "protected:\n"
    "    virtual void onResetWnd();\n"
    "};\n\n#endif\n";

// The matching source text. The constructor names the layout with its folder and the ending .ccbi,
// so the argument gui_empty.ccb becomes ccbfiles/gui_empty.ccbi. The callback banners remain here
// too, with no handler bodies below them.
const char* const kEmptySource =
    "//\n//  QZ_LayerEmpty\n//  ProjectQZ\n//\n//  Created by zhao \n//\n//\n\n"
    "#include \"QZ_LayerEmpty.h\"\n"
    "\n\n//---------------------------------------------//\n//======    构造|析构\n"
    "//---------------------------------------------//\n"
    "QZ_LayerEmpty::QZ_LayerEmpty()\n{\n    setWndccb(\"ccbfiles/gui_empty.ccbi\");\n}\n\n"
    "QZ_LayerEmpty::~QZ_LayerEmpty()\n{\n}\n\n"
    "void QZ_LayerEmpty::onInitDidFinish()\n{\n}\n\n"
    "void QZ_LayerEmpty::onMessage(uint32_t msgId, engine::Ref* pObject)\n{\n}\n"
    "\n\n//---------------------------------------------//\n//======    事件|成员 指派\n"
    "//---------------------------------------------//\n"
    "\n\n//---------------------------------------------//\n//======    事件回调\n"
    "//---------------------------------------------//\n"
    "//--------------button----------//\n"
    "\n//--------------menu----------//\n"
    "\n\n//---------------------------------------------//\n//======    界面刷新\n"
    "//---------------------------------------------//\n"
    "void QZ_LayerEmpty::onResetWnd()\n{\n    //to do sth. here.\n}\n";

TEST_F(CodeGeneratorTest, LayoutWithoutMembersOrSelectorsHasNoBindingAndNoMemberSection) {
    // The two child nodes have neither a member name nor a selector, so their presence alone must
    // leave no trace in the generated class.
    writeLayout("ccbfiles/gui_empty.ccb", node("Layer", "", {}, {node("Sprite"), node("LabelTTF")}));
    // The call takes the bare file name although the layout was written under ccbfiles/; the
    // generator supplies that folder. The third argument ends up in the "Created by" line.
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_empty.ccb", "QZ_LayerEmpty", "zhao"));
    EXPECT_EQ(header("QZ_LayerEmpty"), kEmptyHeader);
    EXPECT_EQ(source("QZ_LayerEmpty"), kEmptySource);
}

// Follows one member, one control selector and one menu selector through both generated files. The
// menu item sits one level deeper, inside the Menu node, so finding its selector also needs the
// walk to go below the root's own children.
TEST_F(CodeGeneratorTest, MembersAndSelectorsAreDeclaredBoundAndHandled) {
    writeLayout("ccbfiles/gui_one.ccb",
                node("Layer", "", {},
                     {node("LabelTTF", "Title"), node("ControlButton", "", {controlSelector("onOkClicked")}),
                      node("Menu", "", {}, {node("MenuItemImage", "", {menuSelector("onCloseClick")})})}));
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_one.ccb", "QZ_LayerOne", "zhao"));
    std::string h = header("QZ_LayerOne");
    // One adjacent block is searched for, so the order of the three hooks and their exact spacing
    // are checked together. Streaming the whole header shows the actual text when the search
    // fails.
    EXPECT_NE(h.find("public:\n"
                     "    virtual bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, "
                     "engine::Node* node);\n"
                     "    virtual engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const "
                     "std::string& selectorName);\n"
                     "    virtual engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const "
                     "std::string& selectorName);\n"),
              std::string::npos)
        << h;
    // The button handler takes the control event as a second parameter and the menu handler takes
    // the sender alone, which is what the two selector types need.
    EXPECT_NE(h.find("protected:\n//--------------button----------//\n"
                     "    void onOkClicked(engine::Ref* pSender, unsigned int controlEvent);\n"
                     "\n//--------------menu----------//\n"
                     "    void onCloseClick(engine::Ref* pSender);\n"),
              std::string::npos)
        << h;
    // The fragment runs from the section banner to the closing #endif, so it also proves that
    // Title is the only member declared and that this section comes last.
    EXPECT_NE(h.find("//======    成员变量\n//---------------------------------------------//\n"
                     "private:\n    LabelTTF* m_pTitle;\n};\n\n#endif\n"),
              std::string::npos)
        << h;

    std::string s = source("QZ_LayerOne");
    // The pointer is cleared before setWndccb is called, and the destructor releases it. A member
    // that was never bound is therefore still null when it reaches safeRelease.
    EXPECT_NE(s.find("QZ_LayerOne::QZ_LayerOne()\n{\n    m_pTitle = nullptr;\n    setWndccb(\"ccbfiles/gui_one.ccbi\");\n}\n"
                     "\nQZ_LayerOne::~QZ_LayerOne()\n{\n    engine::safeRelease(m_pTitle);\n}\n"),
              std::string::npos)
        << s;
    // The generated hook returns true once the name matches, even if assignMember rejects the
    // node; the mismatch is logged instead. False is left for names the class does not know.
    EXPECT_NE(s.find("bool QZ_LayerOne::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, "
                     "engine::Node* node)\n{\n"
                     "    if (target == this && memberName == \"Title\") { if (!engine::assignMember<LabelTTF>(m_pTitle, "
                     "node)) platform::logAssertPlace(__FILE__, __FUNCTION__, __LINE__); return true; }\n"
                     "    return false;\n}\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("engine::SEL_MenuHandler QZ_LayerOne::onResolveCCBCCMenuItemSelector(engine::Ref* target, const "
                     "std::string& selectorName)\n{\n"
                     "    if (target == this && selectorName == \"onCloseClick\") return "
                     "menu_selector(QZ_LayerOne::onCloseClick);\n    return nullptr;\n}\n"),
              std::string::npos)
        << s;
    // The control lookup has its own hook with control_selector. A name that belongs to the menu
    // hook falls through to nullptr here.
    EXPECT_NE(s.find("engine::SEL_ControlHandler QZ_LayerOne::onResolveCCBCCControlSelector(engine::Ref* target, const "
                     "std::string& selectorName)\n{\n"
                     "    if (target == this && selectorName == \"onOkClicked\") return "
                     "control_selector(QZ_LayerOne::onOkClicked);\n    return nullptr;\n}\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("//--------------button----------//\n"
                     "void QZ_LayerOne::onOkClicked(engine::Ref* pSender, unsigned int controlEvent)\n{\n"
                     "    engine::log(\"onOkClicked\");\n}\n\n"
                     "\n//--------------menu----------//\n"
                     "void QZ_LayerOne::onCloseClick(engine::Ref* pSender)\n{\n    engine::log(\"onCloseClick\");\n}\n"),
              std::string::npos)
        << s;
}

// Depth first, the sub-layout's entries where its node stands; members ordered by name.
TEST_F(CodeGeneratorTest, SubLayoutJoinsTheClassAndARepeatedMemberKeepsItsFirstClass) {
    // The cell repeats the member Name with another class, and it is reached after the main
    // layout's own Name node. Its button and menu item show where a sub-layout's selectors land in
    // the lists.
    writeLayout("ccbfiles/obj_cell.ccb",
                node("Node", "", {},
                     {node("Sprite", "Icon"), node("LabelTTF", "Name"),
                      node("ControlButton", "", {controlSelector("onCellClicked")}),
                      node("MenuItemImage", "", {menuSelector("onCellMenu")})}));
    // The walk meets onRootMenu on the root, then onFirstClicked, Name as LabelBMFont, the cell's
    // entries, Close with onLastClicked, and finally onRootMenu again. The second Name and the
    // second onRootMenu must add nothing.
    writeLayout("ccbfiles/gui_main.ccb",
                node("Layer", "", {menuSelector("onRootMenu")},
                     {node("ControlButton", "", {controlSelector("onFirstClicked")}),
                      node("LabelBMFont", "Name"), subLayout("ccbfiles/obj_cell.ccb"),
                      node("ControlButton", "Close", {controlSelector("onLastClicked")}),
                      node("MenuItemImage", "", {menuSelector("onRootMenu")})}));
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_main.ccb", "QZ_LayerMain", "zhao"));

    // Name keeps LabelBMFont from the main layout, not the cell's LabelTTF. Close is listed first
    // although Icon is met earlier in the walk, because the map sorts by key.
    std::map<std::string, std::string> members = {{"Close", "ControlButton"}, {"Icon", "Sprite"}, {"Name", "LabelBMFont"}};
    EXPECT_EQ(gen.getMemberMap(), members);
    // Selectors keep the order in which they are met, unlike members: onCellClicked falls between
    // the other two because the sub-layout's node stands between their buttons.
    EXPECT_EQ(gen.getButtonSelectors(), (std::vector<std::string>{"onFirstClicked", "onCellClicked", "onLastClicked"}));
    EXPECT_EQ(gen.getMenuSelectors(), (std::vector<std::string>{"onRootMenu", "onCellMenu"}));

    std::string h = header("QZ_LayerMain");
    EXPECT_NE(h.find("private:\n    ControlButton* m_pClose;\n    Sprite* m_pIcon;\n    LabelBMFont* m_pName;\n};"),
              std::string::npos)
        << h;
    // The opening bracket is part of each search text, so that the name is found as a declaration.
    // The positions then show the button handlers in walk order, with the menu section after them.
    size_t first = h.find("onFirstClicked("), cell = h.find("onCellClicked("), last = h.find("onLastClicked(");
    size_t menuLine = h.find("//--------------menu"), rootMenu = h.find("onRootMenu(");
    EXPECT_LT(first, cell);
    EXPECT_LT(cell, last);
    EXPECT_LT(last, menuLine);
    EXPECT_LT(menuLine, rootMenu);
    EXPECT_EQ(h.find("onRootMenu(", rootMenu + 1), std::string::npos);  // declared once
    std::string s = source("QZ_LayerMain");
    // The assignments in the source follow the same name order as the member declarations.
    EXPECT_LT(s.find("memberName == \"Close\""), s.find("memberName == \"Icon\""));
    EXPECT_NE(s.find("engine::assignMember<LabelBMFont>(m_pName, node)"), std::string::npos);
    EXPECT_LT(s.find("control_selector(QZ_LayerMain::onFirstClicked)"), s.find("control_selector(QZ_LayerMain::onCellClicked)"));
    // A selector the layout binds twice gets one handler: a second definition would not compile.
    size_t defined = s.find("QZ_LayerMain::onRootMenu(engine::Ref*");
    ASSERT_NE(defined, std::string::npos);
    EXPECT_EQ(s.find("QZ_LayerMain::onRootMenu(engine::Ref*", defined + 1), std::string::npos);
    size_t resolved = s.find("menu_selector(QZ_LayerMain::onRootMenu)");
    ASSERT_NE(resolved, std::string::npos);
    EXPECT_EQ(s.find("menu_selector(QZ_LayerMain::onRootMenu)", resolved + 1), std::string::npos);
}

TEST_F(CodeGeneratorTest, UnwritableOutputLogsCannotOpenFileWithTheAssertionLine) {
    writeLayout("ccbfiles/gui_empty.ccb", node("Layer"));
    // A plain file takes the name that the output setting then uses as a folder, so opening a file
    // below it fails.
    writable.write("blocked", "a file where the folder should be");
    engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kOutputFolderKey, writable.path() + "blocked/");
    EXPECT_FALSE(gen.generateCodeByCcbFile("gui_empty.ccb", "QZ_LayerEmpty", "zhao"));
    // A count of two shows that the header is still attempted after the source has failed; the
    // overall result is false.
    EXPECT_EQ(log.count("Assert failed: cannot open file!"), 2);  // source, then header
    bool placed = false;
    // The assertion also leaves a platform error record that tells where it was raised. The text
    // is compared in full, so moving that check inside the generator's saveFile changes the
    // expected string.
    for (const engine::LogRecord& r : log.records())
        if (r.source == engine::LogSource::Platform && r.level == engine::LOG_ERROR &&
            r.text == "Classes/Common/CodeHelper/CodeGenerator function:saveFile line:248")
            placed = true;
    EXPECT_TRUE(placed);
}

TEST_F(CodeGeneratorTest, UnreadableSourceGivesAnEmptyClassAndASelfIncludingLayoutEnds) {
    // No such layout was written, yet the call succeeds: the generator writes a class without
    // members and leaves the file name in the log.
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_missing.ccb", "QZ_LayerMissing", "zhao"));
    EXPECT_TRUE(gen.getMemberMap().empty());
    EXPECT_NE(header("QZ_LayerMissing").find("class QZ_LayerMissing : public QZ_LayerWindowEx"), std::string::npos);
    EXPECT_TRUE(log.contains("gui_missing.ccb"));

    // The layout names itself as its own child, so an unguarded walk would not end.
    writeLayout("ccbfiles/loop.ccb", node("Node", "", {}, {node("Sprite", "Self"), subLayout("ccbfiles/loop.ccb")}));
    ASSERT_TRUE(gen.generateCodeByCcbFile("loop.ccb", "QZ_Loop", "zhao"));
    // Members are keyed by name, so one entry would result even from a repeated visit. The log
    // message checked next is what shows that the repeat was noticed.
    EXPECT_EQ(gen.getMemberMap().size(), 1u);
    EXPECT_TRUE(log.contains("includes itself"));
}

TEST_F(CodeGeneratorTest, EmptyFolderSettingsMeanTheSearchPathsAndTheWritableFolder) {
    engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kSourceFolderKey, "");
    engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kOutputFolderKey, "");
    engine::FileUtils::getInstance()->addSearchPath("");
    writeLayout("ccbfiles/gui_plain.ccb", node("Layer", "Root"));
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_plain.ccb", "QZ_Plain", "zhao"));
    // The root node can be a member too, not only the nodes below it.
    EXPECT_EQ(gen.getMemberMap().count("Root"), 1u);
    // The files are looked up directly in the writable folder, since header() and source() read
    // from gen/.
    EXPECT_TRUE(writable.exists("QZ_Plain.h"));
    EXPECT_TRUE(writable.exists("QZ_Plain.cpp"));
}

// The generator's declarations, written once as code: the class below compiles them as overrides
// of the reader's owner interfaces, and the test finds the same text in the generated header and
// source. A change on either side breaks this file.
#define PINNED_ASSIGN onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node)
// The macros hold the name and parameters without the return type, because the source text puts
// the class name between the two, as in "bool PinnedScreen::" followed by the rest.
#define PINNED_MENU onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName)
#define PINNED_CONTROL onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName)
// Handler names vary by selector, so only the parameter list is shared for them.
#define PINNED_MENU_ARGS (engine::Ref* pSender)
#define PINNED_CONTROL_ARGS (engine::Ref* pSender, unsigned int controlEvent)
// Two steps are needed: # does not expand its argument, so using it directly on PINNED_MENU would
// give the text "PINNED_MENU". The outer macro expands the argument first. Commas inside the
// parameter brackets do not split it.
#define PINNED_TEXT(x) PINNED_TEXT_OF(x)
#define PINNED_TEXT_OF(x) #x

// A screen as the generator writes it, on a plain layer in place of the window base.
class PinnedScreen : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    ~PinnedScreen() override { engine::safeRelease(m_pTitle); }
    // The override keyword makes the compiler compare this signature with the reader's interface,
    // so a generated declaration that drifted from it would stop the build.
    virtual bool PINNED_ASSIGN override {
        if (target == this && memberName == "Title") {
            // Where the generated code logs an assertion, a counter is raised, so the test can
            // check that the node had the right class.
            if (!engine::assignMember<engine::LabelTTF>(m_pTitle, node)) ++m_missing;
            return true;
        }
        return false;
    }
    virtual engine::SEL_MenuHandler PINNED_MENU override {
        if (target == this && selectorName == "onCloseClick") return menu_selector(PinnedScreen::onCloseClick);
        return nullptr;
    }
    virtual engine::SEL_ControlHandler PINNED_CONTROL override {
        if (target == this && selectorName == "onOkClicked") return control_selector(PinnedScreen::onOkClicked);
        return nullptr;
    }
    void onOkClicked PINNED_CONTROL_ARGS {
        (void)pSender;
        (void)controlEvent;
        ++m_clicks;
    }
    // Does nothing because the test never triggers the menu item; the method exists so that its
    // address can be taken as a menu handler.
    void onCloseClick PINNED_MENU_ARGS { (void)pSender; }

    // Null until the reader assigns it, as in the generated constructor, so the destructor can run
    // on a screen that was never bound.
    engine::LabelTTF* m_pTitle = nullptr;
    int m_missing = 0;
    int m_clicks = 0;
};

// Starts from the plain engine fixture, so the test sets up its own folders and settings.
class GeneratedSignaturesTest : public testsupport::EngineFixture {};

TEST_F(GeneratedSignaturesTest, GeneratedTextIsTheCodeThatOverridesTheReadersHooksAndBinds) {
    testsupport::TempDir res, out;
    engine::FileUtils::getInstance()->setResourceRoot(res.path());
    engine::SettingsStore::destroyInstance(false);
    engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kSourceFolderKey, res.path());
    engine::SettingsStore::getInstance()->setStringForKey(CodeGenerator::kOutputFolderKey, out.path());
    // Members and selectors bound to the owner, the screen that reads the layout.
    PlistValue layout =
        engine::LayoutBuilder(
            engine::LayoutNodeBuilder("Layer")
                .child(engine::LayoutNodeBuilder("LabelTTF").member("Title"))
                .child(engine::LayoutNodeBuilder("ControlButton").tag(2).controlSelector(
                    "onOkClicked", engine::ControlEvent::TouchUpInside))
                .child(engine::LayoutNodeBuilder("Menu").child(
                    engine::LayoutNodeBuilder("MenuItemImage").menuSelector("onCloseClick"))))
            .build();
    // The same layout value is saved for the generator here and later handed to the reader, so
    // both work from identical content.
    ASSERT_TRUE(engine::PlistWriter::writeFile(layout, res.path() + "ccbfiles/gui_pin.ccb"));
    CodeGenerator gen;
    // The class name has to be PinnedScreen, because the searches below look for it in the
    // qualified definitions and the selector macros.
    ASSERT_TRUE(gen.generateCodeByCcbFile("gui_pin.ccb", "PinnedScreen", "zhao"));
    std::string h = out.read("PinnedScreen.h"), s = out.read("PinnedScreen.cpp");
    // Adjacent literals join with the stringized macro into one search text, so the return type,
    // name, parameters and semicolon have to match the generated line as a whole.
    EXPECT_NE(h.find("    virtual bool " PINNED_TEXT(PINNED_ASSIGN) ";\n"), std::string::npos) << h;
    EXPECT_NE(h.find("    virtual engine::SEL_MenuHandler " PINNED_TEXT(PINNED_MENU) ";\n"), std::string::npos) << h;
    EXPECT_NE(h.find("    virtual engine::SEL_ControlHandler " PINNED_TEXT(PINNED_CONTROL) ";\n"), std::string::npos) << h;
    EXPECT_NE(h.find("    void onOkClicked" PINNED_TEXT(PINNED_CONTROL_ARGS) ";\n"), std::string::npos) << h;
    EXPECT_NE(h.find("    void onCloseClick" PINNED_TEXT(PINNED_MENU_ARGS) ";\n"), std::string::npos) << h;
    EXPECT_NE(s.find("bool PinnedScreen::" PINNED_TEXT(PINNED_ASSIGN) "\n{\n"), std::string::npos) << s;
    EXPECT_NE(s.find("engine::SEL_MenuHandler PinnedScreen::" PINNED_TEXT(PINNED_MENU) "\n{\n"), std::string::npos) << s;
    EXPECT_NE(s.find("engine::SEL_ControlHandler PinnedScreen::" PINNED_TEXT(PINNED_CONTROL) "\n{\n"), std::string::npos)
        << s;
    // These bodies are spelled out because they are not covered by the macros; the generated text
    // writes LabelTTF without the engine:: prefix that the class above uses.
    EXPECT_NE(s.find("engine::assignMember<LabelTTF>(m_pTitle, node)"), std::string::npos) << s;
    EXPECT_NE(s.find("return menu_selector(PinnedScreen::onCloseClick);"), std::string::npos) << s;
    EXPECT_NE(s.find("return control_selector(PinnedScreen::onOkClicked);"), std::string::npos) << s;
    engine::SettingsStore::destroyInstance(false);

    // The same layout read with the pinned class as owner binds the member and both selectors.
    testsupport::LogCapture log;
    // The test holds the reference that comes with new and gives it back with release() once the
    // checks are done.
    PinnedScreen* screen = new PinnedScreen();
    engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromDocument(layout, screen);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(screen->m_pTitle, nullptr);
    EXPECT_EQ(screen->m_missing, 0);
    // Tag 2 is the one given to the button in the layout, and the button is a direct child of the
    // root.
    auto* button = dynamic_cast<engine::ControlButton*>(root->getChildByTag(2));
    ASSERT_NE(button, nullptr);
    // Sends the event the layout bound the selector to. It reaches onOkClicked only if the reader
    // obtained the handler through the control hook, so one click proves the whole path.
    button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->m_clicks, 1);
    // The menu item is not triggered, so its binding is judged by the log: an unresolved selector
    // would be reported there.
    EXPECT_FALSE(log.contains("not resolved"));
    screen->release();
    // The shared file utilities still have the resource root of this test's local folder, so the
    // instance is dropped at the end.
    engine::FileUtils::destroyInstance();
}

}  // namespace
