#include "Game/UI/RbfParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/TextMetrics.h"

namespace {

constexpr size_t kMaxTagFields = 5;

// A decimal integer as atoi reads one (leading white space, a sign, digits; 0 for none), but
// saturated at the int range instead of overflowing. digits tells whether any digit was read.
int parseDecimal(std::string_view s, bool* digits = nullptr) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    if (digits) *digits = i < s.size() && s[i] >= '0' && s[i] <= '9';
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return v > INT_MAX ? INT_MIN : static_cast<int>(-v);
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// Hexadecimal digits (either case) shifted into 32 bits; every other character is skipped. digits
// tells whether there was any digit.
uint32_t parseColor(std::string_view s, bool& digits) {
    uint32_t c = 0;
    digits = false;
    for (char ch : s) {
        int d = -1;
        if (ch >= '0' && ch <= '9') d = ch - '0';
        else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        if (d >= 0) {
            c = (c << 4) | static_cast<uint32_t>(d);
            digits = true;
        }
    }
    return c;
}

// A row height from a measured height; heights beyond the int range saturate.
int toRowHeight(float h) {
    if (!(h > 0.0f)) return 0;
    if (h >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(h);
}

// Finds the prop tags of a text from left to right in linear time: a "<" opens a tag when the text
// from it to the next ">" holds "prop". The next ">" and the last "prop" before it are kept for
// every "<" that shares that ">".
class TagScanner {
public:
    explicit TagScanner(const std::string& text) : m_text(text) {}

    // Whether the "<" at lt opens a prop tag; close is then the position of its ">".
    bool isTagAt(size_t lt, size_t& close) {
        if (m_close == std::string::npos || m_close < lt) {
            m_close = m_text.find('>', lt);
            if (m_close == std::string::npos) {
                m_noMore = true;
                return false;
            }
            std::string_view range(m_text.data() + lt, m_close - lt);
            size_t p = range.rfind("prop");
            m_lastProp = p == std::string_view::npos ? std::string::npos : lt + p;
        }
        close = m_close;
        return m_lastProp != std::string::npos && m_lastProp >= lt;
    }
    // No ">" follows the last position asked about, so no later "<" opens a tag.
    bool exhausted() const { return m_noMore; }

private:
    const std::string& m_text;
    size_t m_close = std::string::npos;
    size_t m_lastProp = std::string::npos;
    bool m_noMore = false;
};

}  // namespace

// Resets the content and the rows, reads the settings markup and builds the rows of its text.
void RbfParser::parseRbf(const std::string& markup) {
    clearAllData();
    parseRbfContent(markup);
    buildRows();
}

// Builds the rows again from the current content; an empty text keeps the rows there are.
void RbfParser::reParse() {
    if (m_content.text.empty()) return;
    buildRows();
}

void RbfParser::clearAllData() {
    m_content = sRbfContent();
    m_rows.clear();
}

// Settings separated by "^"; each is known by the first key it contains, in the order below, and
// its value is everything after its first "=" (empty without one). Others are ignored.
void RbfParser::parseRbfContent(const std::string& markup) {
    size_t start = 0;
    while (start <= markup.size()) {
        size_t end = markup.find('^', start);
        if (end == std::string::npos) end = markup.size();
        std::string_view setting(markup.data() + start, end - start);
        size_t eq = setting.find('=');
        std::string_view value = eq == std::string_view::npos ? std::string_view() : setting.substr(eq + 1);
        if (setting.find("$LockWidth$") != std::string_view::npos)
            m_content.lockWidth = static_cast<float>(parseDecimal(value));
        else if (setting.find("$LockHeight$") != std::string_view::npos)
            m_content.lockHeight = static_cast<float>(parseDecimal(value));
        else if (setting.find("$IsLockHeight$") != std::string_view::npos)
            m_content.isLockHeight = value.find("true") != std::string_view::npos;
        else if (setting.find("$RowSpace$") != std::string_view::npos)
            m_content.rowSpace = static_cast<float>(parseDecimal(value));
        else if (setting.find("$FontName$") != std::string_view::npos)
            m_content.fontName = std::string(value);
        else if (setting.find("$Text$") != std::string_view::npos)
            m_content.text = std::string(value);
        start = end + 1;
    }
}

void RbfParser::buildRows() {
    m_rows.clear();
    parseElements2Row(parseRuns(m_content.text, m_content.fontName));
}

std::vector<sRbText> RbfParser::parseRuns(const std::string& text, const std::string& fontName) {
    return tansformReturnToElement(parseRbfText2Elment(text, fontName));
}

// Cuts the text before every prop tag. Text before the first tag is a run with the defaults, kept
// even when it is empty (so the first row opens with alignment 0); a "<" at the very start that
// opens no tag drops everything up to its first ">" (all without one).
std::vector<sRbText> RbfParser::parseRbfText2Elment(const std::string& text, const std::string& fontName) {
    std::vector<sRbText> runs;
    TagScanner tags(text);
    sRbText current = sRbText::run(fontName);
    size_t runStart = 0;
    size_t close = 0;
    if (!text.empty() && text[0] == '<' && !tags.isTagAt(0, close)) {
        size_t gt = text.find('>');
        runStart = gt == std::string::npos ? text.size() : gt + 1;
    }
    size_t pos = runStart;
    while (!tags.exhausted()) {
        size_t lt = text.find('<', pos);
        if (lt == std::string::npos) break;
        if (!tags.isTagAt(lt, close)) {
            pos = lt + 1;
            continue;
        }
        current.text.assign(text, runStart, lt - runStart);
        runs.push_back(std::move(current));
        current = sRbText::run(fontName);
        std::string_view tag(text.data() + lt, close - lt);
        size_t prop = tag.find("prop");
        parseAndGenerateRbText(std::string(tag.substr(prop + 4)), current);
        runStart = close + 1;
        pos = runStart;
    }
    current.text.assign(text, runStart, std::string::npos);
    runs.push_back(std::move(current));
    return runs;
}

// Fields split at "-": colour, font size, font name, vertical and horizontal alignment. An empty
// or absent field keeps the default, and so does a number field without a digit (the blank after
// "prop" belongs to the colour field); fields after the fifth mean nothing and are not kept.
void RbfParser::parseAndGenerateRbText(const std::string& fields, sRbText& run) {
    size_t start = 0;
    for (size_t index = 0; index < kMaxTagFields && start <= fields.size(); ++index) {
        size_t end = fields.find('-', start);
        if (end == std::string::npos) end = fields.size();
        std::string_view field(fields.data() + start, end - start);
        if (!field.empty()) {
            bool digits = false;
            if (index == 0) {
                uint32_t color = parseColor(field, digits);
                if (digits) run.color = color;
            } else if (index == 2) {
                run.fontName = std::string(field);
            } else {
                int value = parseDecimal(field, &digits);
                if (digits && index == 1) run.fontSize = static_cast<float>(value);
                if (digits && index == 3) run.vAlign = value;
                if (digits && index == 4) run.hAlign = value;
            }
        }
        start = end + 1;
    }
}

bool RbfParser::isReturnChar(const std::string& text, size_t pos, size_t& length) {
    if (text[pos] == '\n') {
        length = 1;
        return true;
    }
    if (text[pos] == '/' && pos + 1 < text.size() && text[pos + 1] == 'n') {
        length = 2;
        return true;
    }
    return false;
}

sRbText RbfParser::generateRbtextByElement(const sRbText& element, std::string text) {
    sRbText piece = sRbText::run(element.fontName);
    piece.color = element.color;
    piece.fontSize = element.fontSize;
    piece.hAlign = element.hAlign;
    piece.vAlign = element.vAlign;
    piece.text = std::move(text);
    return piece;
}

// Splits every non-empty run at its line breaks into pieces and break elements, in place; carriage
// returns are dropped. Empty runs stay as they are.
std::vector<sRbText> RbfParser::tansformReturnToElement(std::vector<sRbText> elements) {
    std::vector<sRbText> out;
    out.reserve(elements.size());
    for (sRbText& e : elements) {
        if (e.text.empty()) {
            out.push_back(std::move(e));
            continue;
        }
        std::string gathered;
        const std::string& t = e.text;
        for (size_t p = 0; p < t.size();) {
            size_t length = 0;
            if (t[p] == '\r') {
                ++p;
            } else if (isReturnChar(t, p, length)) {
                if (!gathered.empty()) out.push_back(generateRbtextByElement(e, std::move(gathered)));
                gathered.clear();
                out.push_back(sRbText::lineBreak());
                p += length;
            } else {
                gathered += t[p++];
            }
        }
        if (!gathered.empty()) out.push_back(generateRbtextByElement(e, std::move(gathered)));
    }
    return out;
}

void RbfParser::parseElements2Row(const std::vector<sRbText>& elements) {
    if (elements.empty()) return;
    srbRowElement first;
    first.hAlign = elements.front().hAlign;
    m_rows.push_back(std::move(first));
    float x = 0.0f;
    for (const sRbText& e : elements) {
        if (e.type == sRbText::kTypeReturn) {
            srbRowElement row;
            row.hAlign = e.hAlign;
            row.height = m_rows.back().height;
            m_rows.push_back(std::move(row));
            x = 0.0f;
        } else {
            element2Row(e, x);
        }
    }
}

// Places a run into the current row, one character at a time, each measured as a label of that
// character would be (the font size cut to an integer). A character that takes x beyond lockWidth
// splits the run: what came before ends the row and the rest starts a new one. A character that
// alone is wider than lockWidth stays on its row by itself, so the walk always moves on.
void RbfParser::element2Row(const sRbText& run, float& x) {
    const float fontSize = std::trunc(run.fontSize);
    const float lock = m_content.lockWidth;
    const std::string& text = run.text;
    size_t pieceStart = 0;
    float w = 0.0f;
    float h = 0.0f;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t charStart = pos;
        bool valid = true;
        uint32_t cp = engine::TextMetrics::nextCodepoint(text, pos, valid);
        float cw = valid ? engine::TextMetrics::advance(cp, fontSize) : fontSize * 0.5f;
        float ch = engine::TextMetrics::lineHeight(fontSize);
        srbRowElement* row = &m_rows.back();
        float before = x;
        row->height = std::max(row->height, toRowHeight(ch));
        x += cw;
        if (x > lock && before > 0.0f) {
            if (charStart > pieceStart) {
                sRbText piece = generateRbtextByElement(run, text.substr(pieceStart, charStart - pieceStart));
                piece.size = engine::Size(w, h);
                row->texts.push_back(std::move(piece));
            }
            srbRowElement next;
            next.hAlign = run.hAlign;
            m_rows.push_back(std::move(next));
            row = &m_rows.back();
            pieceStart = charStart;
            w = cw;
            h = std::max(0.0f, ch);
            x = cw;
            row->height = std::max(row->height, toRowHeight(ch));
        } else {
            w += cw;
            h = std::max(h, ch);
        }
    }
    sRbText piece = generateRbtextByElement(run, text.substr(pieceStart));
    piece.size = engine::Size(w, h);
    srbRowElement& row = m_rows.back();
    row.texts.push_back(std::move(piece));
    row.hAlign = run.hAlign;
}
