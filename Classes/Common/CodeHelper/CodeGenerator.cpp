/*
 * Turns a layout's node graph into the text of a C++ class and writes it as a .h and a .cpp.
 * generateCodeByCcbFile resets the state, walks the graph and then builds both texts. The walk
 * recurses through child nodes and included sub-layouts, and collects member names with their
 * types, button selectors and menu selectors into shared tables. The generate functions only read
 * these tables, so header and source agree as long as the walk is finished before either is built.
 */
#include "Common/CodeHelper/CodeGenerator.h"

#include <algorithm>
#include <cstdarg>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/PlistValue.h"
#include "engine/SettingsStore.h"
#include "platform/PlatformLog.h"

using engine::PlistValue;

namespace {

// The texts of the tool, kept as it writes them.
const char* const kFileComment = "//\n//  %s\n//  ProjectQZ\n//\n//  Created by %s \n//\n//\n\n";
const char* const kBanner = "\n\n//---------------------------------------------//\n//======    %s\n"
                            "//---------------------------------------------//\n";
const char* const kButtonSectionLine = "//--------------button----------//\n";
const char* const kMenuSectionLine = "\n//--------------menu----------//\n";
const char* const kLayoutFolder = "ccbfiles/";
const char* const kHeaderExtension = ".h";
const char* const kSourceExtension = ".cpp";

// The generated code's signatures, in the forms of the layout reader and the window base.
const char* const kAssignSignature =
    "onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node)";
const char* const kMenuResolveSignature =
    "onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName)";
const char* const kControlResolveSignature =
    "onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName)";
// One line each: a member bound by engine::assignMember (a node of another kind logs the assertion
// line), a selector name resolved to its handler.
const char* const kMemberLine =
    "    if (target == this && memberName == \"%s\") { if (!engine::assignMember<%s>(m_p%s, node)) "
    "platform::logAssertPlace(__FILE__, __FUNCTION__, __LINE__); return true; }\n";
// The arguments are the selector name, the class and the selector name again: "onClose" in class
// Shop gives menu_selector(Shop::onClose).
const char* const kMenuSelectorLine = "    if (target == this && selectorName == \"%s\") return menu_selector(%s::%s);\n";
const char* const kControlLine = "    if (target == this && selectorName == \"%s\") return control_selector(%s::%s);\n";
const char* const kMessageSignature = "onMessage(uint32_t msgId, engine::Ref* pObject)";
const char* const kButtonHandlerArgs = "(engine::Ref* pSender, unsigned int controlEvent)";
const char* const kMenuHandlerArgs = "(engine::Ref* pSender)";

// The attribute makes the compiler check arguments against the format as for printf, so a
// std::string has to be passed through c_str().
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = engine::formatStringV(fmt, args);
    va_end(args);
    return out;
}

// The dictionary of the node's "properties" entry with that name and type, or none.
const PlistValue* findProperty(const PlistValue& node, const char* name, const char* type) {
    // Both name and type must match; an entry with the right name and another type is passed over.
    // The pointer leads into node's own data and is usable only while that tree exists.
    for (const PlistValue& p : node["properties"].items())
        if (p["name"].asString() == name && p["type"].asString() == type) return &p;
    return nullptr;
}

// A handler is declared once, where it was first found: a layout often binds one selector twice,
// and a second declaration and definition would not compile.
void appendOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

const char* const CodeGenerator::kSourceFolderKey = "CodeGeneratorSourceFolder";
const char* const CodeGenerator::kOutputFolderKey = "CodeGeneratorOutputFolder";

CodeGenerator::CodeGenerator() = default;

std::string CodeGenerator::getSourceFolder() const {
    return engine::SettingsStore::getInstance()->getStringForKey(kSourceFolderKey);
}

std::string CodeGenerator::getOutputFolder() const {
    std::string folder = engine::SettingsStore::getInstance()->getStringForKey(kOutputFolderKey);
    return folder.empty() ? engine::FileUtils::getInstance()->getWritablePath() : folder;
}

bool CodeGenerator::generateCodeByCcbFile(const std::string& ccbFile, const std::string& className,
                                          const std::string& author) {
    // Tables left from an earlier run would otherwise add their members and selectors to this
    // class.
    m_memberMap.clear();
    m_buttonSelectors.clear();
    m_menuSelectors.clear();
    m_openFiles.clear();
    m_className = className;
    m_author = author;
    // Kept without the source folder because the generated constructor carries it: "Shop.ccb" is
    // stored as "ccbfiles/Shop.ccb", and setWndccb receives "ccbfiles/Shop.ccbi".
    m_ccbPath = kLayoutFolder + ccbFile;
    getGraphNodeDict(getSourceFolder() + m_ccbPath);

    std::string out = getOutputFolder() + m_className;
    // Each result goes into a variable first, so the header is still attempted when the source
    // fails; calling both inside one && would skip it.
    bool source = saveFile(autoGenerateSourceFile(), out + kSourceExtension);
    bool header = saveFile(autoGenerateHeadFile(), out + kHeaderExtension);
    return source && header;
}

// A sub-layout already being read (a layout that includes itself, directly or not) is skipped
// with a log line, so the walk always ends.
bool CodeGenerator::getGraphNodeDict(const std::string& path) {
    if (m_openFiles.count(path)) {
        engine::log("CodeGenerator: %s includes itself, skipped", path.c_str());
        return false;
    }
    PlistValue root;
    if (!engine::PlistReader::readFile(path, root)) return false;
    const PlistValue& graph = root["nodeGraph"];
    if (!graph.isDict()) return false;
    // The entry lasts only while this layout is being walked. If A includes B twice, B is read
    // twice; if A includes B and B includes A, the inner A is refused. Inserting after the checks
    // means the early returns leave nothing behind.
    m_openFiles.insert(path);
    parseDictInfoHere(graph);
    m_openFiles.erase(path);
    return true;
}

void CodeGenerator::parseDictInfoHere(const PlistValue& node) {
    // Order decides the output: a node comes before its sub-layout, and that sub-layout before the
    // node's children. Selectors are listed in this order, and for a repeated member name the
    // first one met sets the type.
    onParseMenuSelector(node);
    onParseButtonSelector(node);
    onParseMemberVar(node);
    onParseCcbFile(node);
    for (const PlistValue& child : node["children"].items())
        if (child.isDict()) parseDictInfoHere(child);
}

void CodeGenerator::onParseMemberVar(const PlistValue& node) {
    const std::string& name = node["memberVarAssignmentName"].asString();
    const std::string& kind = node["baseClass"].asString();
    // emplace ignores a name already present, so "title" met as type A and later as type B stays
    // A. The map also sorts by name, so generated members do not follow layout order.
    if (!name.empty() && !kind.empty()) m_memberMap.emplace(name, kind);
}

void CodeGenerator::onParseSelector(const PlistValue& node, int kind) {
    const PlistValue* p = kind == 1 ? findProperty(node, "ccControl", "BlockCCControl") : findProperty(node, "block", "Block");
    if (!p) return;
    // Only the first non-empty string counts; other entries are stepped over, so [1, "onClose",
    // 32] yields "onClose". The two lists are separate, so one name bound both ways gives two
    // handlers that differ in their arguments.
    for (const PlistValue& v : (*p)["value"].items()) {
        if (!v.isString() || v.asString().empty()) continue;
        appendOnce(kind == 1 ? m_buttonSelectors : m_menuSelectors, v.asString());
        return;
    }
}

void CodeGenerator::onParseCcbFile(const PlistValue& node) {
    if (node["baseClass"].asString() != "CCBFile") return;
    const PlistValue* p = findProperty(node, "ccbFile", "CCBFile");
    if (!p || (*p)["value"].asString().empty()) return;
    // The stored path is appended to the source folder as it stands, without kLayoutFolder, so it
    // has to contain that folder itself. Findings land in the including layout's tables, and the
    // walk goes on even if the sub-layout cannot be read.
    getGraphNodeDict(getSourceFolder() + (*p)["value"].asString());
}

bool CodeGenerator::saveFile(const std::string& text, const std::string& path) const {
    if (engine::FileUtils::writeFileAtomically(path, text)) return true;
    platform::assertFailedAt("cannot open file!", "Classes/Common/CodeHelper/CodeGenerator", "saveFile", 248);
    return false;
}

// --- texts

std::string CodeGenerator::fileComment() const { return format(kFileComment, m_className.c_str(), m_author.c_str()); }

std::string CodeGenerator::banner(const char* title) { return format(kBanner, title); }

std::string CodeGenerator::autoGenerateHeadFile() const {
    const char* c = m_className.c_str();
    std::string h = fileComment();
    h += format("#ifndef __QZ__%s__\n#define __QZ__%s__\n", c, c);
    h += "\n#include \"Game/UI/QZ_LayerWindowEx.h\"\n#include \"Game.h\"\n";
    h += format("\nclass %s : public QZ_LayerWindowEx\n{", c);
    // The class body is open from here to the closing brace below. Each section writes its own
    // access specifier, so none depends on the one before it.
    h += generateConstructForH();
    h += generateAssignFucForH();
    h += generateEventsForH();
    h += generateResetWndForH();
    h += generateMemberVar();
    h += "};\n\n#endif\n";
    return h;
}

std::string CodeGenerator::generateConstructForH() const {
    const char* c = m_className.c_str();
    std::string h = banner("构造|析构");
    h += "public:\n";
    h += format("    %s();\n    virtual ~%s();\n    ENGINE_CREATE_FUNC(%s)\n", c, c, c);
    h += "    virtual void onInitDidFinish();\n";
    h += format("    virtual void %s;\n", kMessageSignature);
    return h;
}

std::string CodeGenerator::generateAssignFucForH() const {
    std::string h = banner("事件|成员 指派");
    h += "public:\n";
    // A resolver is declared only when its table has entries. The same conditions guard the
    // definitions in generateAssignFucForCpp, and the two must change together or the generated
    // class will not build.
    if (!m_memberMap.empty()) h += format("    virtual bool %s;\n", kAssignSignature);
    if (!m_menuSelectors.empty()) h += format("    virtual engine::SEL_MenuHandler %s;\n", kMenuResolveSignature);
    if (!m_buttonSelectors.empty()) h += format("    virtual engine::SEL_ControlHandler %s;\n", kControlResolveSignature);
    return h;
}

std::string CodeGenerator::generateEventsForH() const {
    std::string h = banner("事件回调");
    h += "protected:\n";
    h += kButtonSectionLine;
    // Button handlers take a second argument, the control event, which menu handlers lack. The
    // argument texts are shared with generateEventsForCpp, so declaration and definition match.
    for (const std::string& s : m_buttonSelectors) h += format("    void %s%s;\n", s.c_str(), kButtonHandlerArgs);
    h += kMenuSectionLine;
    for (const std::string& s : m_menuSelectors) h += format("    void %s%s;\n", s.c_str(), kMenuHandlerArgs);
    return h;
}

std::string CodeGenerator::generateResetWndForH() const { return banner("界面刷新") + "protected:\n    virtual void onResetWnd();\n"; }

std::string CodeGenerator::generateMemberVar() const {
    if (m_memberMap.empty()) return "";
    std::string h = banner("成员变量");
    h += "private:\n";
    // The name follows the prefix unchanged: "title" of type CCSprite becomes "CCSprite*
    // m_ptitle;".
    for (const auto& m : m_memberMap) h += format("    %s* m_p%s;\n", m.second.c_str(), m.first.c_str());
    return h;
}

std::string CodeGenerator::autoGenerateSourceFile() const {
    std::string s = fileComment();
    s += format("#include \"%s%s\"\n", m_className.c_str(), kHeaderExtension);
    s += generateConstructForCpp();
    s += generateAssignFucForCpp();
    s += generateEventsForCpp();
    s += generateResetWndForCpp();
    return s;
}

std::string CodeGenerator::generateConstructForCpp() const {
    const char* c = m_className.c_str();
    std::string s = banner("构造|析构");
    s += format("%s::%s()\n{\n", c, c);
    // Members start as nullptr because the generated destructor hands each one to safeRelease,
    // even if no layout was ever bound.
    for (const auto& m : m_memberMap) s += format("    m_p%s = nullptr;\n", m.first.c_str());
    s += format("    setWndccb(\"%si\");\n}\n\n", m_ccbPath.c_str());
    s += format("%s::~%s()\n{\n", c, c);
    for (const auto& m : m_memberMap) s += format("    engine::safeRelease(m_p%s);\n", m.first.c_str());
    s += "}\n\n";
    s += format("void %s::onInitDidFinish()\n{\n}\n\n", c);
    s += format("void %s::%s\n{\n}\n", c, kMessageSignature);
    return s;
}

std::string CodeGenerator::generateAssignFucForCpp() const {
    const char* c = m_className.c_str();
    std::string s = banner("事件|成员 指派");
    if (!m_memberMap.empty()) {
        // Each generated line returns true once the name matches its member, even when the node's
        // type does not fit; names that match none fall through to the final false.
        s += format("bool %s::%s\n{\n", c, kAssignSignature);
        for (const auto& m : m_memberMap)
            s += format(kMemberLine, m.first.c_str(), m.second.c_str(), m.first.c_str());
        s += "    return false;\n}\n\n";
    }
    if (!m_menuSelectors.empty()) {
        s += format("engine::SEL_MenuHandler %s::%s\n{\n", c, kMenuResolveSignature);
        for (const std::string& m : m_menuSelectors)
            s += format(kMenuSelectorLine, m.c_str(), c, m.c_str());
        s += "    return nullptr;\n}\n\n";
    }
    if (!m_buttonSelectors.empty()) {
        s += format("engine::SEL_ControlHandler %s::%s\n{\n", c, kControlResolveSignature);
        for (const std::string& m : m_buttonSelectors)
            s += format(kControlLine, m.c_str(), c, m.c_str());
        s += "    return nullptr;\n}\n\n";
    }
    return s;
}

std::string CodeGenerator::generateEventsForCpp() const {
    const char* c = m_className.c_str();
    std::string s = banner("事件回调");
    s += kButtonSectionLine;
    // Each stub logs its own selector name, so a fresh screen shows which handler ran before
    // anything is filled in.
    for (const std::string& m : m_buttonSelectors)
        s += format("void %s::%s%s\n{\n    engine::log(\"%s\");\n}\n\n", c, m.c_str(), kButtonHandlerArgs, m.c_str());
    s += kMenuSectionLine;
    for (const std::string& m : m_menuSelectors)
        s += format("void %s::%s%s\n{\n    engine::log(\"%s\");\n}\n\n", c, m.c_str(), kMenuHandlerArgs, m.c_str());
    return s;
}

std::string CodeGenerator::generateResetWndForCpp() const {
    return banner("界面刷新") + format("void %s::onResetWnd()\n{\n    //to do sth. here.\n}\n", m_className.c_str());
}
