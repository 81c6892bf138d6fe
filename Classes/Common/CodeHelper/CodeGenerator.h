// Developer tool: writes the skeleton of a screen class (header and source) from a layout source.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class PlistValue;
}

// Reads a layout source (the property-list node graph of the UI editor) with its sub-layouts and
// writes a QZ_LayerWindowEx subclass with its members, binding, selector resolution and empty
// handlers. The game never calls it. Its folders are settings (engine::SettingsStore):
//   "CodeGeneratorSourceFolder": where "ccbfiles/<layout>" sources are read ("" = the resource search
//                                paths of the file utilities);
//   "CodeGeneratorOutputFolder": where "<class>.h" and "<class>.cpp" go ("" = the writable folder).
// Folders are used as given, so they end with "/".
class CodeGenerator {
public:
    static const char* const kSourceFolderKey;
    static const char* const kOutputFolderKey;

    CodeGenerator();

    // Both files written; false when either could not be (after the assertion lines).
    bool generateCodeByCcbFile(const std::string& ccbFile, const std::string& className, const std::string& author);

    // Reads the layout source at path and walks its "nodeGraph"; false when it cannot be read.
    bool getGraphNodeDict(const std::string& path);
    // Selectors, member and sub-layout of the node, then its children depth first.
    void parseDictInfoHere(const engine::PlistValue& node);
    void onParseMemberVar(const engine::PlistValue& node);
    // kind 1: a control ("ccControl", "BlockCCControl"); kind 2: a menu item ("block", "Block").
    void onParseSelector(const engine::PlistValue& node, int kind);
    void onParseButtonSelector(const engine::PlistValue& node) { onParseSelector(node, 1); }
    void onParseMenuSelector(const engine::PlistValue& node) { onParseSelector(node, 2); }
    void onParseCcbFile(const engine::PlistValue& node);

    std::string autoGenerateHeadFile() const;
    std::string autoGenerateSourceFile() const;
    // Replaces the file; "cannot open file!" (with the assertion line) when it cannot be written.
    bool saveFile(const std::string& text, const std::string& path) const;

    std::string getSourceFolder() const;
    std::string getOutputFolder() const;

    const std::map<std::string, std::string>& getMemberMap() const { return m_memberMap; }
    const std::vector<std::string>& getButtonSelectors() const { return m_buttonSelectors; }
    const std::vector<std::string>& getMenuSelectors() const { return m_menuSelectors; }

private:
    std::string fileComment() const;
    static std::string banner(const char* title);
    std::string generateConstructForH() const;
    std::string generateAssignFucForH() const;
    std::string generateEventsForH() const;
    std::string generateResetWndForH() const;
    std::string generateMemberVar() const;
    std::string generateConstructForCpp() const;
    std::string generateAssignFucForCpp() const;
    std::string generateEventsForCpp() const;
    std::string generateResetWndForCpp() const;

    std::map<std::string, std::string> m_memberMap;
    std::vector<std::string> m_buttonSelectors;
    std::vector<std::string> m_menuSelectors;
    std::string m_className;
    std::string m_author;
    std::string m_ccbPath;
    std::set<std::string> m_openFiles;  // sources being read, so a layout that includes itself ends
};
