// The screen table's rows and omissions, and the finder of the classes that name a layout.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ScreenTable.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;

// The code without comments; string and character literals are kept as they are.
std::string stripComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 1;
            out += ' ';
        } else if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < s.size() && s[i] != c; ++i) {
                if (s[i] == '\\' && i + 1 < s.size()) out += s[i++];
                out += s[i];
            }
            if (i < s.size()) out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word (not part of a longer name) followed by "(" after optional blanks.
bool callsFunction(const std::string& code, const std::string& name) {
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        if (at > 0 && isWordChar(code[at - 1])) continue;
        size_t end = at + name.size();
        while (end < code.size() && (code[end] == ' ' || code[end] == '\n')) ++end;
        if (end < code.size() && code[end] == '(') return true;
    }
    return false;
}

// A layout path in a literal, or a call that reads a layout.
bool namesLayout(const std::string& code) {
    if (code.find("\"ccbfiles/") != std::string::npos || code.find("\"ccbfiles_2/") != std::string::npos) return true;
    for (const char* call : {"setWndccb", "QZ_LayoutFile::readInto", "readNodeGraphFromFile", "loadLayout", "readLayout",
                             "readFileNode", "QZ_NodeSettingUnit"})
        if (callsFunction(code, call)) return true;
    return false;
}

// "class NAME" or "struct NAME" defined (not only declared) in the code.
bool definesClass(const std::string& code, const std::string& name) {
    for (const char* key : {"class ", "struct "}) {
        std::string head = key + name;
        for (size_t at = code.find(head); at != std::string::npos; at = code.find(head, at + 1)) {
            if (at > 0 && isWordChar(code[at - 1])) continue;
            size_t end = at + head.size();
            if (end < code.size() && isWordChar(code[end])) continue;
            size_t next = code.find_first_not_of(" \n", end);
            if (next != std::string::npos && code.compare(next, 5, "final") == 0) next = code.find_first_not_of(" \n", next + 5);
            if (next != std::string::npos && (code[next] == ':' || code[next] == '{')) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ScreenRow>& rows() {
    static std::vector<ScreenRow> table;
    return table;
}

RowBlock::RowBlock(std::initializer_list<ScreenRow> block, const char* file) {
    std::string name = fs::path(file).filename().string();
    for (ScreenRow row : block) {
        row.file = name;
        rows().push_back(std::move(row));
    }
}

std::vector<Omission>& omissions() {
    static std::vector<Omission> list;
    return list;
}

std::vector<std::string> classesWithLayouts(const std::string& classesDir) {
    std::set<std::string> declared;  // classes whose header is named after them
    std::vector<std::pair<std::string, std::string>> files;  // basename, code
    for (const auto& entry : fs::recursive_directory_iterator(classesDir)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::string base = entry.path().stem().string();
        std::string code = stripComments(readFile(entry.path()));
        if (ext == ".h" && definesClass(code, base)) declared.insert(base);
        files.emplace_back(base, std::move(code));
    }
    std::set<std::string> found;
    for (const auto& [base, code] : files) {
        if (!namesLayout(code)) continue;
        std::string owner = base;
        if (!declared.count(base)) {
            // A part of a class split over several files: the longest class name it starts with.
            size_t best = 0;
            for (const std::string& c : declared)
                if (c.size() < base.size() && c.size() > best && base.compare(0, c.size(), c) == 0) {
                    best = c.size();
                    owner = c;
                }
        }
        found.insert(owner);
    }
    return {found.begin(), found.end()};
}

}  // namespace screentest
