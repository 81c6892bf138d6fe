// The shipped language table: areas append their lines side by side, so a key given twice would
// silently hide one of the texts. Every key the code names must have a text (a missing one shows an
// empty label), and a text used as a format must take the arguments its callers pass (else the
// checked formatter shows it raw).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lines without "=" or with an empty key are dropped here without a word, since the first test
// below reports them. A missing file gives an empty map.
std::map<std::string, std::string> shippedTexts() {
    std::map<std::string, std::string> texts;
    std::ifstream in(std::string(QZ_RESOURCES_DIR) + "/language/language_zh.ini");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string::size_type eq = line.find('=');
        // The split is at the first "=", so a text may itself hold "=". emplace keeps the first
        // text of a repeated key.
        if (eq != std::string::npos && eq > 0) texts.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return texts;
}

struct Source {
    std::string path;  // relative to Classes/
    // Parent folder of the file; KeyConstants groups constants by it, so a subfolder counts as a
    // folder of its own.
    std::string dir;
    std::string text;
};

const std::vector<Source>& sources() {
    // The tree is read once and shared by the tests. KeyConstants and the tests hold references
    // into this vector, so it must not change after it is built.
    static const std::vector<Source> all = [] {
        std::vector<Source> out;
        const std::filesystem::path root = std::filesystem::path(QZ_SOURCE_DIR) / "Classes";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            out.push_back({std::filesystem::relative(entry.path(), root).string(),
                           entry.path().parent_path().string(), text.str()});
        }
        return out;
    }();
    return all;
}

int lineOf(const std::string& text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The top-level arguments of the call whose "(" is at open; empty when it is not closed.
std::vector<std::string> callArguments(const std::string& s, size_t open) {
    std::vector<std::string> args;
    std::string current;
    // The opening bracket takes the depth from 0 to 1 and is not kept; deeper brackets and their
    // commas stay in the argument. "(a, g(b, c))" gives "a" and " g(b, c)", leading blank
    // included, which is why callers trim.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        // A quoted literal is copied whole, so a comma or bracket inside it neither splits nor
        // closes anything. A backslash skips two characters, so an escaped quote does not end the
        // literal.
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
            if (depth >= 1) current.append(s, i, j + 1 - i);
            i = j;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                // An empty pair "()" therefore gives one empty argument, not none; an empty result
                // means only that the call was never closed.
                args.push_back(current);
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\n");
    const size_t e = s.find_last_not_of(" \t\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The cast matters: isalnum is undefined for negative values, and bytes of UTF-8 text are negative
// where char is signed.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool isKeyLiteral(const std::string& s) {
    // Ten characters are eight digits and the two quotes.
    if (s.size() != 10 || s.front() != '"' || s.back() != '"') return false;
    return std::all_of(s.begin() + 1, s.end() - 1, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A name such as kTimes or T::kTimes.
bool isName(const std::string& s) {
    // Colons pass so that a qualified name is accepted; a member access such as a.b or p->x is not
    // a name.
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), [](char c) { return isWordChar(c) || c == ':'; });
}

// The argument of a text lookup such as QZ_TextMgr::getText(X) or text(X).c_str(), into arg.
bool lookupArgument(const std::string& s, std::string& arg) {
    // The callee is whatever stands before the first "(", so a chained call is judged by its first
    // part and mostly refused.
    const size_t open = s.find('(');
    if (open == std::string::npos) return false;
    const std::string callee = s.substr(0, open);
    // The comparison minds case: "getText" does not end in "text" and needs its own test.
    if (!isName(callee) || !(endsWith(callee, "text") || endsWith(callee, "getText"))) return false;
    std::string rest = s;
    // Without the suffix the text ends at the lookup's own closing bracket, which the next check
    // asks for.
    if (endsWith(rest, ".c_str()")) rest.resize(rest.size() - std::strlen(".c_str()"));
    if (rest.back() != ')') return false;
    const std::vector<std::string> args = callArguments(rest, open);
    if (args.size() != 1) return false;
    // arg is written only on success; the caller relies on its old value staying when the lookup
    // is refused.
    arg = trim(args[0]);
    return true;
}

// How many arguments a printf-style text takes; -1 when a conversion is unfinished.
int conversions(const std::string& format) {
    // Example: "%d%%" takes one argument, "%*.*f" takes three, two for the stars and one for the
    // number.
    int count = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // "%%" prints a percent sign and takes nothing. A lone "%" at the end runs past the size
        // here and ends at the -1 below.
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
        if (i < format.size() && format[i] == '*') ++count, ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') ++count, ++i;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        }
        while (i < format.size() && std::strchr("hljztLq", format[i])) ++i;
        // The callers compare with a count that is never negative, so -1 always fails the
        // comparison.
        if (i >= format.size() || !std::strchr("diouxXcsfFeEgGaAp", format[i])) return -1;
        ++count;
    }
    return count;
}

// Calls fn(position, key) for every eight-digit string literal of the text.
template <class Fn>
void forEachKeyLiteral(const std::string& text, Fn fn) {
    // Each quote is tried as an opening one, closing quotes too; the eight digits and the quote
    // after them sort out the rest. The bound keeps q + 9 inside the text.
    for (size_t q = text.find('"'); q != std::string::npos && q + 9 < text.size(); q = text.find('"', q + 1)) {
        if (text[q + 9] != '"') continue;
        bool digits = true;
        for (size_t i = q + 1; i < q + 9 && digits; ++i) digits = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // The position is that of the opening quote; the key comes without quotes.
        if (digits) fn(q, text.substr(q + 1, 8));
    }
}

// Key constants ("kName = \"30000160\"") by name: those of the file first, else of its folder.
class KeyConstants {
public:
    KeyConstants() {
        // Each key literal is walked backwards to the name it initialises: from the literal in
        // kTimes[2] = {"30000160" the walk passes "{", "=" and "[2]" and records kTimes. A later
        // element of the list has a comma before it and is not recorded.
        for (const Source& src : sources()) {
            forEachKeyLiteral(src.text, [&](size_t pos, const std::string& key) {
                // Back over "[N]", blanks and "=" to the name.
                size_t i = pos;
                while (i > 0 && std::isspace(static_cast<unsigned char>(src.text[i - 1]))) --i;
                if (i > 0 && src.text[i - 1] == '{') --i;
                while (i > 0 && std::isspace(static_cast<unsigned char>(src.text[i - 1]))) --i;
                // The character before "=" tells an initialisation from a comparison: ==, !=, <=
                // and >= all end the walk.
                if (i == 0 || src.text[i - 1] != '=' || (i > 1 && std::strchr("=!<>", src.text[i - 2]))) return;
                --i;
                while (i > 0 && std::isspace(static_cast<unsigned char>(src.text[i - 1]))) --i;
                if (i > 0 && src.text[i - 1] == ']') {
                    while (i > 0 && src.text[i - 1] != '[') --i;
                    if (i > 0) --i;
                    while (i > 0 && std::isspace(static_cast<unsigned char>(src.text[i - 1]))) --i;
                }
                size_t b = i;
                while (b > 0 && (std::isalnum(static_cast<unsigned char>(src.text[b - 1])) || src.text[b - 1] == '_')) --b;
                if (b == i) return;
                const std::string name = src.text.substr(b, i - b);
                // A set, so the same key given twice stays one entry, while different keys under
                // one name make it ambiguous for resolve.
                m_byFile[src.path][name].insert(key);
                m_byDir[src.dir][name].insert(key);
            });
        }
    }
    // The one key the name stands for in that file, or "" when none or several.
    std::string resolve(const Source& src, std::string name) const {
        // The qualifier is dropped because the constructor records bare names; T::kTimes is looked
        // up as kTimes.
        const size_t colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
        // The file hides the folder: once the file has the name, the folder is not asked, even
        // when the file's entry is ambiguous.
        for (const auto* scope : {&m_byFile, &m_byDir}) {
            auto s = scope->find(scope == &m_byFile ? src.path : src.dir);
            if (s == scope->end()) continue;
            auto n = s->second.find(name);
            if (n != s->second.end()) return n->second.size() == 1 ? *n->second.begin() : std::string();
        }
        return std::string();
    }

private:
    using Names = std::map<std::string, std::set<std::string>>;
    std::map<std::string, Names> m_byFile, m_byDir;
};

}  // namespace

// Reads the file directly, because shippedTexts() hides just what is looked for here: malformed
// lines and repeated keys. A malformed line stops the test, a repeated key only marks it failed
// and the reading goes on.
TEST(ShippedLanguage, EveryLineIsAKeyGivenOnce) {
    std::ifstream in(std::string(QZ_RESOURCES_DIR) + "/language/language_zh.ini");
    ASSERT_TRUE(in.good());
    std::map<std::string, int> firstLine;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string::size_type eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << "line " << n << " has no '=': " << line;
        ASSERT_GT(eq, 0u) << "line " << n << " has an empty key";
        // On a repeated key emplace leaves the old entry, so it->second is still the first line
        // and the message can name both.
        auto [it, fresh] = firstLine.emplace(line.substr(0, eq), n);
        EXPECT_TRUE(fresh) << "key " << it->first << " on line " << n << " was given on line " << it->second;
    }
    // A file of blank lines would otherwise pass the loop unnoticed.
    EXPECT_FALSE(firstLine.empty());
}

TEST(ShippedLanguage, EveryKeyTheCodeNamesHasAText) {
    // Eight-digit literals that are not language keys.
    static const std::set<std::string> kNotKeys = {
        "12312312",  // the text the WeChat share sends
    };
    const auto texts = shippedTexts();
    // With no sources the loop would check nothing and pass.
    ASSERT_FALSE(sources().empty());
    for (const Source& src : sources()) {
        forEachKeyLiteral(src.text, [&](size_t pos, const std::string& key) {
            if (kNotKeys.count(key)) return;
            EXPECT_TRUE(texts.count(key)) << src.path << ":" << lineOf(src.text, pos) << " names key " << key
                                          << ", which has no text";
        });
    }
}

TEST(ShippedLanguage, FormatTextsTakeTheArgumentsTheirCallersPass) {
    // Texts also shown plain by other callers: formatting them shows the text as it stands.
    static const std::set<std::string> kSharedPlain = {
        "30000541",  // the arena purchase box shows it plain; the city war fills in a VIP level
    };
    const auto texts = shippedTexts();
    const KeyConstants constants;
    int checked = 0;
    for (const Source& src : sources()) {
        for (size_t at = src.text.find("fill"); at != std::string::npos; at = src.text.find("fill", at + 4)) {
            // Only a whole word counts: "refill(" stops here, and "fillRect(" at the bracket check
            // below, as "R" follows "fill".
            if (at > 0 && isWordChar(src.text[at - 1])) continue;
            const bool byKey = src.text.compare(at, 7, "fillKey") == 0;
            size_t open = at + (byKey ? 7 : 4);
            while (open < src.text.size() && std::isspace(static_cast<unsigned char>(src.text[open]))) ++open;
            if (open >= src.text.size() || src.text[open] != '(') continue;
            std::vector<std::string> args = callArguments(src.text, open);
            if (args.empty()) continue;
            const std::string first = trim(args[0]);
            // The first argument is the format or key; the others are what it must take.
            const size_t passed = args.size() - 1;
            bool expands = false;
            // A pack expansion such as args... stands for an unknown number of arguments, so the
            // call is left out.
            for (const std::string& a : args) expands = expands || a.find("...") != std::string::npos;
            if (expands) continue;
            std::vector<std::string> keys;
            std::string format;
            // For fillKey the first argument is the key itself; for fill it must be a lookup,
            // whose argument replaces it, or a plain literal format.
            std::string inner = first;
            if (!byKey) {
                if (!lookupArgument(first, inner)) {
                    // A literal format: check it too.
                    if (first.size() >= 2 && first.front() == '"' && first.back() == '"' &&
                        first.find('"', 1) == first.size() - 1)
                        format = first.substr(1, first.size() - 2);
                    else
                        continue;
                }
            }
            if (format.empty()) {
                if (isKeyLiteral(inner)) {
                    keys.push_back(inner.substr(1, 8));
                } else if (isName(inner)) {
                    const std::string key = constants.resolve(src, inner);
                    // An unknown or ambiguous name cannot be checked and is passed over.
                    if (key.empty()) continue;
                    keys.push_back(key);
                } else if (inner.find('(') == std::string::npos && inner.find('?') != std::string::npos) {
                    // Both keys of a choice such as vip ? "10000005" : "10000006" must take the
                    // same arguments, so each is checked.
                    forEachKeyLiteral(inner, [&](size_t, const std::string& key) { keys.push_back(key); });
                }
            }
            const int line = lineOf(src.text, at);
            if (!format.empty()) {
                ++checked;
                EXPECT_EQ(conversions(format), static_cast<int>(passed))
                    << src.path << ":" << line << " fills \"" << format << "\" with " << passed << " argument(s)";
            }
            for (const std::string& key : keys) {
                if (kSharedPlain.count(key)) continue;
                auto t = texts.find(key);
                if (t == texts.end()) continue;  // reported by the test above
                ++checked;
                EXPECT_EQ(conversions(t->second), static_cast<int>(passed))
                    << src.path << ":" << line << " fills key " << key << " (\"" << t->second << "\") with "
                    << passed << " argument(s)";
            }
        }
    }
    // Guards the scan itself: if the helpers were renamed, it would find no calls and the test
    // would pass without checking anything.
    EXPECT_GT(checked, 100);
}
