#include "RoadScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool toNumber(const std::string& word, long& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 10);
    return end && *end == '\0' && out >= 0;
}

// The condition of "until" (or a step of the same name): its words from the second on.
bool readCondition(const std::vector<std::string>& w, size_t at, RoadScript::Step& step, std::string& why) {
    if (at >= w.size()) {
        why = "a condition is missing";
        return false;
    }
    const std::string& c = w[at];
    size_t args = w.size() - at - 1;
    if ((c == "screen" || c == "gone" || c == "top") && args == 1) {
        step.kind = c == "screen" ? RoadScript::kScreen : c == "gone" ? RoadScript::kGone : RoadScript::kTop;
        step.name = w[at + 1];
    } else if ((c == "box" || c == "toast") && args == 0) {
        step.kind = c == "box" ? RoadScript::kBoxShown : RoadScript::kToast;
    } else if ((c == "sent" || c == "received") && args == 1 && toNumber(w[at + 1], step.number) &&
               step.number > 0 && step.number <= 65535) {
        step.kind = c == "sent" ? RoadScript::kSent : RoadScript::kReceived;
    } else if (c == "answered" && (args == 1 || (args == 2 && toNumber(w[at + 2], step.number) && step.number > 0))) {
        step.kind = RoadScript::kAnswered;
        step.name = w[at + 1];
        if (args == 1) step.number = 1;
    } else {
        why = "unknown condition \"" + c + "\" or wrong arguments";
        return false;
    }
    return true;
}

}  // namespace

bool RoadScript::parse(const std::string& text, std::string& error) {
    m_steps.clear();
    long limit = kDefaultLimit;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    std::vector<size_t> open;  // the "when" steps whose "end" is still to come
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        Step step;
        step.line = number;
        step.source = line.substr(line.find_first_not_of(" \t"));
        step.source.erase(step.source.find_last_not_of(" \t") + 1);
        std::string why;
        const std::string& k = w[0];
        bool ok = true;
        if (k == "limit") {
            ok = w.size() == 2 && toNumber(w[1], limit) && limit > 0;
            if (!ok) why = "limit wants a number of frames above 0";
            else continue;
        } else if (k == "screen" || k == "gone" || k == "top") {
            ok = readCondition(w, 0, step, why);
        } else if (k == "until") {
            ok = readCondition(w, 1, step, why);
        } else if ((k == "tap" || k == "press" || k == "touch") && w.size() == 2) {
            step.kind = k == "tap" ? kTap : k == "press" ? kPress : kTouch;
            step.name = w[1];
        } else if (k == "print" && (w.size() == 2 || (w.size() == 4 && w[2] == "in"))) {
            step.kind = kPrint;
            step.name = w[1];
            if (w.size() == 4) step.text = w[3];
        } else if ((k == "tap" || k == "press") && w.size() == 4 && w[2] == "in") {
            step.kind = k == "tap" ? kTap : kPress;
            step.name = w[1];
            step.text = w[3];
        } else if (k == "type" && w.size() >= 2) {
            step.kind = kType;
            step.name = w[1];
            // The rest of the line after the member, spaces inside kept.
            size_t at = line.find(w[1], line.find("type") + 4) + w[1].size();
            size_t start = line.find_first_not_of(" \t", at);
            size_t end = line.find_last_not_of(" \t");
            step.text = start == std::string::npos ? "" : line.substr(start, end - start + 1);
        } else if (k == "box" && w.size() == 2 && (w[1] == "1" || w[1] == "2")) {
            step.kind = kBox;
            step.number = w[1] == "1" ? 1 : 2;
        } else if (k == "frames" && w.size() == 2 && toNumber(w[1], step.number)) {
            step.kind = kFrames;
        } else if (k == "picture" && w.size() <= 2) {
            step.kind = kPicture;
            if (w.size() == 2) step.name = w[1];
        } else if (k == "when" && w.size() == 4 && w[2] == "else") {
            step.kind = kWhen;
            step.name = w[1];
            step.text = w[3];
            open.push_back(m_steps.size());
        } else if (k == "end" && w.size() == 1) {
            if (open.empty()) {
                error = "line " + std::to_string(number) + ": \"end\" without \"when\"";
                return false;
            }
            m_steps[open.back()].number = static_cast<long>(m_steps.size());  // the block ends here
            open.pop_back();
            continue;
        } else {
            ok = false;
            why = "unknown step \"" + k + "\" or wrong arguments";
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        step.limit = limit;
        m_steps.push_back(step);
    }
    if (!open.empty()) {
        error = "line " + std::to_string(m_steps[open.back()].line) + ": \"when\" without \"end\"";
        return false;
    }
    return true;
}

bool RoadScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return parse(all.str(), error);
}
