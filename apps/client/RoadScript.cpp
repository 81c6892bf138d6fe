/*
 * Turns script text into a flat list of steps; it plays none of them. load() and parse() clear the
 * old steps, reset the limit and call parseInto(), which hands each line to readLine() and handles
 * "when", "end" and "include" itself, because those need the step list. Conditions take one path,
 * readCondition(), whether they stand alone, after "until" or in a "when". The frame limit is the
 * one state carried from line to line: a "limit" line changes it, and each step copies the value
 * in force.
 */
#include "RoadScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Common/MessageNames.h"

namespace {

// An include met in a file at depth 8 is refused, the first file being depth 0, so a script that
// includes itself ends with an error instead of recursing without end.
constexpr int kMaxIncludeDepth = 8;

// Plain text that the parser never looks at: readLine() decides what is accepted, so a step added
// or changed there needs its line here too.
const char kHelpText[] =
    "steps (one a line; a waiting step fails after its limit):\n"
    "  screen CLASS | gone CLASS | top CLASS     a screen shown, gone, on top\n"
    "  node MEMBER [TEXT]                        a node of that layout name shown (showing TEXT)\n"
    "  text TEXT                                 a node showing TEXT\n"
    "  box | toast                               the confirm box / a toast shown\n"
    "  sent MESSAGE | received MESSAGE           a message (number or cs_/sc_ name) since the last act\n"
    "  answered TEXT [N]                         N HTTP answers to addresses holding TEXT\n"
    "  pressable SELECTOR                        a button of that handler name that can be pressed\n"
    "  until CONDITION                           any of the above\n"
    "  tap MEMBER [in CLASS] | press SELECTOR [in CLASS] | touch CLASS   tap a node (fails at once\n"
    "                                            when it cannot act: disabled, covered, off the screen)\n"
    "  drag MEMBER DX DY [in CLASS]              drag from a node's centre by (DX, DY)\n"
    "  scroll SELECTOR [in CLASS]                drag the list a button stands in until it is in view\n"
    "  type MEMBER TEXT                          type into an edit box (or a framed text field), return\n"
    "  box 1 | box 2                             press the confirm box's first or second button\n"
    "  post PATH                                 post a dev-server control route (/dev/drop)\n"
    "  open CLASS                                open a screen the game has no way to yet\n"
    "  picture [NAME]                            save the screen as it is drawn (--pictures)\n"
    "  background                                to the background and back, as the shell does\n"
    "  platform N                                the login platform (1 own accounts, 9 platform)\n"
    "  print MEMBER                              print the text of a shown node of that layout name\n"
    "  frames N | limit N                        step N frames | frame limit of the next waits\n"
    "  when COND else COND ... end               play the block when the first holds (scripts only)\n"
    "  include FILE                              the steps of another script (scripts only)\n"
    "  help                                      this list\n";

// The whole word must be a number: "12x" stops at the x and fails, "-3" is read but refused by the
// sign test. out is written even when the result is false.
bool toNumber(const std::string& word, long& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 10);
    return end && *end == '\0' && out >= 0;
}

// The rest of the line after its first `words` words, inner spaces kept.
std::string restOf(const std::string& line, size_t words) {
    // For "node title Hello  you" and two words, at moves to 4 and then to 10, and the rest is
    // "Hello  you" with both spaces. A line that ends within the counted words gives an empty
    // string.
    size_t at = 0;
    for (size_t i = 0; i < words; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    size_t start = line.find_first_not_of(" \t", at);
    size_t end = line.find_last_not_of(" \t");
    return start == std::string::npos ? "" : line.substr(start, end - start + 1);
}

// A message by number or by name.
bool toMessage(const std::string& word, long& out) {
    // A numeric word is settled here and never looked up as a name, so 0 and 70000 fail at once.
    // The upper bound is what a 16-bit message number can hold.
    if (toNumber(word, out)) return out > 0 && out <= 65535;
    out = MessageNames::numberOf(word.c_str());
    return out != 0;
}

// A condition from the words at `at` (the line is passed for the texts that run to its end).
bool readCondition(const std::vector<std::string>& w, size_t at, const std::string& line, RoadScript::Condition& c,
                   std::string& why) {
    // Reached by a lone "until", which passes at = 1 with a single word on the line.
    if (at >= w.size()) {
        why = "a condition is missing";
        return false;
    }
    const std::string& k = w[at];
    // Words after the keyword. Exact counts turn a stray word into an error; only "node" and
    // "text" take an open end.
    size_t args = w.size() - at - 1;
    if ((k == "screen" || k == "gone" || k == "top" || k == "pressable") && args == 1) {
        c.kind = k == "screen" ? RoadScript::kScreen : k == "gone" ? RoadScript::kGone : k == "top" ? RoadScript::kTop
                                                                                                   : RoadScript::kPressable;
        c.name = w[at + 1];
    } else if (k == "node" && args >= 1) {
        c.kind = RoadScript::kNode;
        c.name = w[at + 1];
        // restOf() counts from the start of the line, so at must index the same line as w. In
        // "until node title Hi", at is 1 and three words are skipped, leaving "Hi"; without a text
        // the result is empty, which means any text will do.
        c.text = restOf(line, at + 2);
    } else if (k == "text" && args >= 1) {
        c.kind = RoadScript::kText;
        c.text = restOf(line, at + 1);
    } else if ((k == "box" || k == "toast") && args == 0) {
        c.kind = k == "box" ? RoadScript::kBoxShown : RoadScript::kToast;
    } else if ((k == "sent" || k == "received") && args == 1) {
        c.kind = k == "sent" ? RoadScript::kSent : RoadScript::kReceived;
        if (!toMessage(w[at + 1], c.number)) {
            why = "\"" + w[at + 1] + "\" is neither a message number nor a name of the message table";
            return false;
        }
    } else if (k == "answered" && (args == 1 || (args == 2 && toNumber(w[at + 2], c.number) && c.number > 0))) {
        c.kind = RoadScript::kAnswered;
        c.name = w[at + 1];
        // With two arguments the toNumber() call in the test above has already stored the count,
        // so only the short form needs the default.
        if (args == 1) c.number = 1;
    } else {
        why = "unknown condition \"" + k + "\" or wrong arguments";
        return false;
    }
    return true;
}

// One side of "when": a bare class, or any condition.
bool readWhenSide(const std::vector<std::string>& w, const std::string& line, RoadScript::Condition& c,
                  std::string& why) {
    // "box" and "toast" are complete conditions in one word, so they must not be taken for class
    // names. Any other single word is one: "when QZ_LayerHome else box" waits for that class or
    // the confirm box.
    if (w.size() == 1 && w[0] != "box" && w[0] != "toast") {
        c.kind = RoadScript::kScreen;
        c.name = w[0];
        return true;
    }
    return readCondition(w, 0, line, c, why);
}

// Runs of white space collapse here, so a text whose inner spaces matter has to come from restOf()
// instead.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// Tells parseInto() what to do with the line: kStep and kWhen are stored, kNone is dropped, kEnd
// and kInclude act on the list without becoming steps.
enum class LineKind { kStep, kNone, kWhen, kEnd, kInclude };

// One line into a step; kNone for a blank line or a limit, kEnd for "end", kInclude (with the
// file in step.name) for "include".
bool readLine(const std::string& line, long& limit, RoadScript::Step& step, LineKind& kind, std::string& why) {
    kind = LineKind::kStep;
    std::vector<std::string> w = wordsOf(line);
    if (w.empty()) {
        kind = LineKind::kNone;
        return true;
    }
    // The line has at least one word by now, so neither search can come back empty-handed;
    // substr() would throw on npos.
    step.source = line.substr(line.find_first_not_of(" \t"));
    step.source.erase(step.source.find_last_not_of(" \t") + 1);
    const std::string& k = w[0];
    if (k == "limit") {
        kind = LineKind::kNone;
        // limit refers to the script's m_limit, so the number read here holds for the lines that
        // follow, while steps already stored keep their own copy.
        if (w.size() == 2 && toNumber(w[1], limit) && limit > 0) return true;
        why = "limit wants a number of frames above 0";
        return false;
    }
    if (k == "end" && w.size() == 1) {
        kind = LineKind::kEnd;
        return true;
    }
    if (k == "include" && w.size() == 2) {
        kind = LineKind::kInclude;
        step.name = w[1];
        return true;
    }
    if (k == "until") {
        if (!readCondition(w, 1, line, step.cond, why)) return false;
        // The step takes over the condition's kind, so "until screen X" plays just as "screen X"
        // does, and isWait() holds for both.
        step.kind = step.cond.kind;
    } else if (k == "screen" || k == "gone" || k == "top" || k == "node" || k == "text" || k == "sent" || k == "received" ||
               k == "answered" || k == "pressable" || k == "toast" || (k == "box" && w.size() == 1)) {
        // "box" gets here only when it stands alone and then waits; "box 1" falls through to the
        // branch that presses a button.
        if (!readCondition(w, 0, line, step.cond, why)) return false;
        step.kind = step.cond.kind;
    } else if ((k == "tap" || k == "press" || k == "touch") && w.size() == 2) {
        step.kind = k == "tap" ? RoadScript::kTap : k == "press" ? RoadScript::kPress : RoadScript::kTouch;
        step.name = w[1];
    } else if (k == "scroll" && (w.size() == 2 || (w.size() == 4 && w[2] == "in"))) {
        step.kind = RoadScript::kScroll;
        step.name = w[1];
        if (w.size() == 4) step.text = w[3];
    } else if ((k == "tap" || k == "press") && w.size() == 4 && w[2] == "in") {
        step.kind = k == "tap" ? RoadScript::kTap : RoadScript::kPress;
        step.name = w[1];
        step.text = w[3];
    } else if (k == "drag" && (w.size() == 4 || (w.size() == 6 && w[4] == "in"))) {
        if (w.size() == 6) step.text = w[5];
        char* end1 = nullptr;
        char* end2 = nullptr;
        step.dx = std::strtof(w[2].c_str(), &end1);
        step.dy = std::strtof(w[3].c_str(), &end2);
        // strtof stops at the first character it cannot use, so "12px" is refused while "-40" and
        // "1.5" pass. A word is never empty, so one with no number at all leaves its first letter
        // here and fails too.
        if (*end1 || *end2) {
            why = "drag wants two numbers";
            return false;
        }
        step.kind = RoadScript::kDrag;
        step.name = w[1];
    } else if (k == "type" && w.size() >= 2) {
        step.kind = RoadScript::kType;
        step.name = w[1];
        step.text = restOf(line, 2);
    } else if (k == "box" && w.size() == 2 && (w[1] == "1" || w[1] == "2")) {
        step.kind = RoadScript::kBox;
        step.number = w[1] == "1" ? 1 : 2;
    } else if (k == "post" && w.size() == 2 && w[1][0] == '/') {
        step.kind = RoadScript::kPost;
        step.name = w[1];
    } else if (k == "picture" && w.size() <= 2) {
        step.kind = RoadScript::kPicture;
        if (w.size() == 2) step.name = w[1];
    } else if (k == "background" && w.size() == 1) {
        step.kind = RoadScript::kBackground;
    } else if (k == "open" && w.size() == 2) {
        step.kind = RoadScript::kOpen;
        step.name = w[1];
    } else if (k == "platform" && w.size() == 2 && toNumber(w[1], step.number) && step.number > 0) {
        // The number was stored by toNumber() in the test, as for "frames" below. Zero is refused
        // here but allowed for "frames".
        step.kind = RoadScript::kPlatform;
    } else if (k == "frames" && w.size() == 2 && toNumber(w[1], step.number)) {
        step.kind = RoadScript::kFrames;
    } else if (k == "help" && w.size() == 1) {
        step.kind = RoadScript::kHelp;
    } else if (k == "print" && w.size() == 2) {
        step.kind = RoadScript::kPrint;
        // The condition says which node to look for, but the step's own kind stays kPrint, so
        // isWait() is false for it although cond is filled.
        step.cond.kind = RoadScript::kNode;
        step.cond.name = w[1];
    } else if (k == "when") {
        size_t split = 0;
        // The last "else" wins, so the first side may hold the word in a text: "when text or else
        // else box" splits into "text or else" and "box". The second side therefore cannot contain
        // it.
        for (size_t i = 1; i < w.size(); ++i)
            if (w[i] == "else") split = i;
        // split is 0 without any "else" and 1 when nothing stands before it; the second test
        // catches an "else" at the end of the line.
        if (split < 2 || split + 1 >= w.size()) {
            why = "\"when\" wants COND else COND";
            return false;
        }
        std::vector<std::string> first(w.begin() + 1, w.begin() + static_cast<std::ptrdiff_t>(split));
        std::vector<std::string> second(w.begin() + static_cast<std::ptrdiff_t>(split) + 1, w.end());
        // Each side as a line of its own, for a text that runs to its end.
        auto lineOf = [](const std::vector<std::string>& words) {
            // Joined with single spaces, so a run of spaces inside a text of "when" shrinks to
            // one, unlike in a plain "text" step.
            std::string out;
            for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
            return out;
        };
        if (!readWhenSide(first, lineOf(first), step.cond, why) || !readWhenSide(second, lineOf(second), step.other, why))
            return false;
        // step.number is still open here; parseInto() fills it in when it meets the matching
        // "end".
        step.kind = RoadScript::kWhen;
        kind = LineKind::kWhen;
    } else {
        why = "unknown step \"" + k + "\" or wrong arguments (\"help\" lists the steps)";
        return false;
    }
    step.limit = limit;
    return true;
}

// The slash stays on, so a file name can be appended directly: "roads/a.txt" gives "roads/", and a
// bare "a.txt" gives an empty folder, meaning the working directory.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

const char* RoadScript::help() { return kHelpText; }

// The file is read before anything is cleared, so an unreadable path leaves the steps loaded
// earlier in place. A bad line found later leaves the steps read before it.
bool RoadScript::load(const std::string& path, std::string& error) {
    std::string text;
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    m_steps.clear();
    m_limit = kDefaultLimit;
    return parseInto(text, path, folderOf(path), 0, error);
}

// name serves only for the places in error messages; with no folder given, relative includes are
// looked up from the working directory.
bool RoadScript::parse(const std::string& text, const std::string& name, std::string& error) {
    m_steps.clear();
    m_limit = kDefaultLimit;
    return parseInto(text, name, "", 0, error);
}

// Appends to m_steps and calls itself for an include, so included steps land where the include
// stands and step indexes count through the whole script. The list of open "when" steps belongs to
// one call, so a block must end in the file it began in.
bool RoadScript::parseInto(const std::string& text, const std::string& name, const std::string& folder, int depth,
                           std::string& error) {
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    std::vector<size_t> open;  // the "when" steps of this file whose "end" is still to come
    while (std::getline(lines, raw)) {
        ++number;
        // getline() cuts at the line feed only, so files with CRLF endings would otherwise carry a
        // carriage return into texts.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Cuts at the first "#" wherever it stands, so a text to wait for or to type cannot
        // contain one.
        std::string line = raw.substr(0, raw.find('#'));
        // Without a slash rfind() gives npos, and adding 1 wraps to 0, which keeps the whole name.
        // "roads/login.txt" at its third line becomes "login.txt:3".
        std::string where = name.substr(name.rfind('/') + 1) + ":" + std::to_string(number);
        Step step;
        LineKind kind;
        std::string why;
        if (!readLine(line, m_limit, step, kind, why)) {
            error = where + ": " + why;
            return false;
        }
        step.where = where;
        if (kind == LineKind::kNone) continue;
        if (kind == LineKind::kEnd) {
            if (open.empty()) {
                error = where + ": \"end\" without \"when\"";
                return false;
            }
            // With a "when" at index 2 and two steps in its block, the size is 5 here: the index
            // of the first step after the block. It equals the size of the finished list when
            // nothing follows.
            m_steps[open.back()].number = static_cast<long>(m_steps.size());  // the block ends here
            open.pop_back();
            continue;
        }
        if (kind == LineKind::kInclude) {
            std::string path = step.name[0] == '/' ? step.name : folder + step.name;
            std::string included;
            if (depth >= kMaxIncludeDepth) {
                error = where + ": includes nested deeper than " + std::to_string(kMaxIncludeDepth);
                return false;
            }
            if (!readFile(path, included)) {
                error = where + ": cannot read " + path;
                return false;
            }
            // The error already names the place in the inner file, so it is passed on unchanged. A
            // "limit" set in the included file stays in force after it.
            if (!parseInto(included, path, folderOf(path), depth + 1, error)) return false;
            continue;
        }
        // Taken before the push, so it is the index of this very step. An index stays valid when
        // the vector grows, which a pointer would not.
        if (kind == LineKind::kWhen) open.push_back(m_steps.size());
        m_steps.push_back(step);
    }
    if (!open.empty()) {
        error = m_steps[open.back()].where + ": \"when\" without \"end\"";
        return false;
    }
    return true;
}

// Leaves m_steps alone and appends to out, but shares m_limit: a typed "limit 100" returns true
// without a step and applies to the lines typed after it.
bool RoadScript::parseLine(const std::string& line, std::vector<Step>& out, std::string& error) {
    Step step;
    LineKind kind;
    std::string text = line.substr(0, line.find('#'));
    if (!readLine(text, m_limit, step, kind, error)) return false;
    if (kind == LineKind::kWhen || kind == LineKind::kEnd || kind == LineKind::kInclude) {
        error = "\"when\", \"end\" and \"include\" are for script files";
        return false;
    }
    if (kind == LineKind::kNone) return true;
    step.where = "input";
    out.push_back(step);
    return true;
}
