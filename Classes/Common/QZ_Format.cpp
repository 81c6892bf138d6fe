/*
 * Fills a printf-style text from a recorded argument list, or gives the raw text back when the two
 * do not fit. render walks the text once: parseSpec reads the parts of a conversion into a Spec,
 * and its letter then picks the argument kind and the helper that prints it. The index of the next
 * argument is shared along this path; it moves on by one for each argument taken, stars included,
 * and must equal the argument count at the end. The text's own length modifiers do not reach
 * snprintf, so the spec and the C type passed agree.
 */
#include "Common/QZ_Format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace {

const char* kindName(QZ_Format::Arg::Kind k) {
    switch (k) {
        case QZ_Format::Arg::Signed: return "a signed integer";
        case QZ_Format::Arg::Unsigned: return "an unsigned integer";
        case QZ_Format::Arg::Real: return "a real";
        case QZ_Format::Arg::Text: return "a text";
        case QZ_Format::Arg::Pointer: return "a pointer";
    }
    return "?";
}

bool isInteger(const QZ_Format::Arg& a) { return a.kind == QZ_Format::Arg::Signed || a.kind == QZ_Format::Arg::Unsigned; }

// The value as C's %d shows it after the default promotions: narrow types keep their value,
// 32- and 64-bit unsigned values are read as signed of their width.
long long asSigned(const QZ_Format::Arg& a) {
    // Arg::of stores an integer in both i and u, so for a narrow unsigned type i already holds the
    // right value: a uint16_t 65535 stays 65535, while a uint32_t 4294967295 goes on to the next
    // line and becomes -1.
    if (a.kind == QZ_Format::Arg::Signed || a.bytes < 4) return a.i;
    return a.bytes == 4 ? static_cast<int32_t>(a.u) : static_cast<long long>(a.u);
}

// The value as %u shows it: signed values up to 32 bits wrap at 32 bits, 64-bit ones at 64.
unsigned long long asUnsigned(const QZ_Format::Arg& a) {
    if (a.kind == QZ_Format::Arg::Unsigned) return a.u;
    // An int8_t of -1 gives 4294967295 here, an int64_t of -1 gives 18446744073709551615.
    return a.bytes <= 4 ? static_cast<uint32_t>(a.i) : static_cast<unsigned long long>(a.i);
}

// One conversion's parts, as written in the text.
struct Spec {
    // Kept as written; a negative "*" width adds a "-".
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char conv = 0;
};

// A width or precision "*" takes the next argument, which must be an integer.
bool takeStar(const QZ_Format::Arg* args, size_t count, size_t& next, long long& v, std::string* why) {
    // The list that fill builds has a spare entry after the last argument, so the bound is count
    // and not the array's size.
    if (next >= count) {
        if (why) *why = "a \"*\" has no argument";
        return false;
    }
    if (!isInteger(args[next])) {
        if (why) *why = std::string("a \"*\" needs an integer, argument ") + std::to_string(next + 1) + " is " +
                        kindName(args[next].kind);
        return false;
    }
    v = asSigned(args[next++]);
    return true;
}


// Reads flags, width, precision, length modifiers and the conversion letter of the conversion
// starting at i (just after its "%"); "*" takes its integer argument. Leaves i after the letter.
bool parseSpec(const std::string& format, size_t& i, const QZ_Format::Arg* args, size_t count, size_t& next, Spec& s,
               std::string* why) {
    const size_t n = format.size();
    // One above the limit: digits stops growing there, so a long number cannot overflow yet still
    // fails the range test below. "99999" runs 9, 99, 999, 1025, 1025 and is refused.
    const long long cap = QZ_Format::kMaxWidth + 1;
    auto digits = [&](long long& v) {
        for (v = 0; i < n && format[i] >= '0' && format[i] <= '9'; ++i) v = std::min<long long>(v * 10 + (format[i] - '0'), cap);
    };
    // strchr also finds the terminating zero of its list, so a zero byte inside the text has to be
    // ruled out first or it would count as a flag.
    for (; i < n && format[i] && std::strchr("-+ #0'", format[i]); ++i) s.flags += format[i];
    long long v = 0;
    if (i < n && format[i] == '*') {
        ++i;
        if (!takeStar(args, count, next, v, why)) return false;
        if (v < 0) {
            // As in C, a negative "*" width means left-aligned: -8 becomes the flag "-" and width
            // 8.
            s.flags += '-';
            v = -v;
        }
        s.width = static_cast<int>(std::min(v, cap));
    } else if (i < n && format[i] >= '0' && format[i] <= '9') {
        digits(v);
        // In "%1$d" the 1 has just been read as a width; only the "$" behind it shows that it was
        // a position.
        if (i < n && format[i] == '$') {
            if (why) *why = "positional arguments are not supported";
            return false;
        }
        s.width = static_cast<int>(v);
    }
    if (i < n && format[i] == '.') {
        ++i;
        if (i < n && format[i] == '*') {
            ++i;
            if (!takeStar(args, count, next, v, why)) return false;
            // A negative "*" precision counts as none given, as in C.
            s.precision = v < 0 ? -1 : static_cast<int>(std::min(v, cap));
        } else {
            // digits starts from 0, so a lone "." gives precision 0, not "none".
            digits(v);
            s.precision = static_cast<int>(v);
        }
    }
    if (s.width > QZ_Format::kMaxWidth || s.precision > QZ_Format::kMaxWidth) {
        if (why) *why = "a width or precision above " + std::to_string(QZ_Format::kMaxWidth);
        return false;
    }
    bool wide = false;
    // Length modifiers are skipped because the recorded argument knows its own width; "%d" and
    // "%lld" print the same 64-bit count. Only "l" is remembered, to refuse "%lc" and "%ls".
    for (; i < n && format[i] && std::strchr("hlLqjzt", format[i]); ++i) wide = wide || format[i] == 'l';
    if (i >= n) {
        if (why) *why = "an unfinished conversion at the end";
        return false;
    }
    // Any character is accepted as the letter here; render refuses the ones it does not know.
    s.conv = format[i++];
    if (wide && (s.conv == 'c' || s.conv == 's')) {
        if (why) *why = "wide characters and texts are not supported";
        return false;
    }
    return true;
}

// snprintf of one numeric conversion with the text's flags, width and precision and our own
// length modifier.
template <class V>
void appendFormatted(std::string& out, const Spec& s, const char* lengthMod, V value) {
    // For "%05d" and 42 this builds "%05lld", which prints 00042. The value's type must match
    // lengthMod and the letter, which is up to the caller.
    std::string spec = "%" + s.flags;
    if (s.width >= 0) spec += std::to_string(s.width);
    if (s.precision >= 0) spec += "." + std::to_string(s.precision);
    spec += lengthMod;
    spec += s.conv;
    char stack[256];
    int n = snprintf(stack, sizeof stack, spec.c_str(), value);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof stack) {
        out.append(stack, static_cast<size_t>(n));
        return;
    }
    // snprintf returned the full length although it cut the output, so a second run with exactly
    // that size plus the closing zero is enough. "%f" of 1e300, at 308 characters, comes this way.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    snprintf(&big[0], big.size(), spec.c_str(), value);
    out.append(big.data(), static_cast<size_t>(n));
}

// A text conversion: the precision cuts bytes, the width pads with spaces ("-" on the right).
void appendText(std::string& out, const Spec& s, const char* text, size_t len) {
    if (!text) len = 0;
    if (s.precision >= 0 && static_cast<size_t>(s.precision) < len) len = static_cast<size_t>(s.precision);
    // Padding is counted after the cut: "%-5.2s" with "abc" leaves "ab" and adds three spaces on
    // the right. A null text is empty but still padded.
    size_t pad = (s.width > 0 && static_cast<size_t>(s.width) > len) ? static_cast<size_t>(s.width) - len : 0;
    bool left = s.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, ' ');
    if (len) out.append(text, len);
    if (left) out.append(pad, ' ');
}

}  // namespace

// strlen must not see a null pointer, so null is recorded as a text of length 0.
QZ_Format::Arg QZ_Format::Arg::of(const char* v) { return text(v, v ? std::strlen(v) : 0); }

// Fills the text when its conversions match the arguments; else the raw text, logged once.
std::string QZ_Format::fillArgs(const std::string& format, const Arg* args, size_t count) {
    std::string out;
    std::string why;
    // After a mismatch out can hold the part rendered so far, which is why the raw text is
    // returned instead.
    if (render(format, args, count, out, &why)) return out;
    engine::log("format does not match its arguments (%s): %s", why.c_str(), format.c_str());
    return format;
}

// One pass over the text: literal runs are copied, "%%" gives "%", each conversion takes its
// argument(s) and is rendered. Stops at the first mismatch.
bool QZ_Format::render(const std::string& format, const Arg* args, size_t count, std::string& out, std::string* why) {
    out.clear();
    out.reserve(format.size() + 16 * count);
    const size_t n = format.size();
    size_t next = 0;
    size_t i = 0;
    while (i < n) {
        size_t pct = format.find('%', i);
        if (pct == std::string::npos) {
            out.append(format, i, std::string::npos);
            break;
        }
        out.append(format, i, pct - i);
        i = pct + 1;
        // Handled before parseSpec, so it takes no argument. "%5%" does not come this way and ends
        // as an unknown conversion.
        if (i < n && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec s;
        if (!parseSpec(format, i, args, count, next, s, why)) return false;
        // Counted from 1 and read after parseSpec, so arguments taken by "*" are already behind it
        // and the message names the one this letter wants.
        const size_t number = next + 1;
        // Returns false so that a case can report and leave in one statement; why is null when
        // called from matches.
        auto need = [&](const char* what) {
            if (why) {
                *why = "%" + std::string(1, s.conv) + " needs " + what + ", ";
                *why += next < count ? "argument " + std::to_string(number) + " is " + kindName(args[next].kind)
                                     : "there is no argument " + std::to_string(number);
            }
            return false;
        };
        switch (s.conv) {
            case 'd':
            case 'i':
                if (next >= count || !isInteger(args[next])) return need("an integer");
                appendFormatted(out, s, "ll", asSigned(args[next++]));
                break;
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                if (next >= count || !isInteger(args[next])) return need("an integer");
                appendFormatted(out, s, "ll", asUnsigned(args[next++]));
                break;
            case 'c':
                if (next >= count || !isInteger(args[next])) return need("an integer");
                // Cut to the low byte: 321 prints as "A" (65).
                appendFormatted(out, s, "", static_cast<int>(static_cast<unsigned char>(args[next++].u)));
                break;
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                // Integers are not converted: "%f" with an int is a mismatch. A float was already
                // widened to double when recorded.
                if (next >= count || args[next].kind != Arg::Real) return need("a real");
                appendFormatted(out, s, "", args[next++].d);
                break;
            case 's':
                if (next >= count || args[next].kind != Arg::Text) return need("a text");
                // Not sent through snprintf, because a string_view need not end in a zero byte. Of
                // the flags only "-" has an effect.
                appendText(out, s, args[next].s, args[next].len);
                ++next;
                break;
            case 'p':
                if (next >= count || args[next].kind != Arg::Pointer) return need("a pointer");
                appendFormatted(out, s, "", args[next++].p);
                break;
            case 'n':
                if (why) *why = "%n is never filled";
                return false;
            default:
                if (why) *why = "unknown conversion %" + std::string(1, s.conv);
                return false;
        }
    }
    // Leftover arguments are a mismatch too: "%d" with two integers reports 1 taken, 2 given.
    if (next != count) {
        if (why) *why = std::to_string(next) + " argument(s) taken, " + std::to_string(count) + " given";
        return false;
    }
    return true;
}
