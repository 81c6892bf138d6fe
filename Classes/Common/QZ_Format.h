// The checked formatter: fills a printf-style text from the language or a data table, or shows it raw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Common/QZ_TextMgr.h"

// Texts used as formats are data, so their conversions are checked against the arguments the
// code passes, whose kinds the template records:
//
//     label->setString(QZ_Format::fill(QZ_TextMgr::getText("30000761"), count, limit));
//     label->setString(QZ_Format::fillKey("30000761", count, limit));   // the same
//
// Every conversion takes one argument of its kind and every argument is taken: d i o u x X c take
// an integer (any width and sign; the value's own width is used, so a 64-bit count is never cut),
// e f g a (any case) take a float or double, s takes a text (const char*, std::string), p takes a
// pointer, and "*" widths and precisions take an integer. When they do not match, or the text
// holds %n, a positional "%1$d", an unfinished "%" or a width above kMaxWidth, the result is the
// raw text and one log line says why.
class QZ_Format {
public:
    static constexpr int kMaxWidth = 1024;

    // One argument as recorded: its kind, its width in bytes and its value.
    struct Arg {
        enum Kind : uint8_t { Signed, Unsigned, Real, Text, Pointer };
        Kind kind = Signed;
        uint8_t bytes = 0;
        int64_t i = 0;
        uint64_t u = 0;
        double d = 0;
        const char* s = nullptr;
        size_t len = 0;
        const void* p = nullptr;

        template <class T, std::enable_if_t<std::is_integral<T>::value, int> = 0>
        static Arg of(T v) {
            Arg a;
            a.kind = std::is_signed<T>::value ? Signed : Unsigned;
            a.bytes = static_cast<uint8_t>(sizeof(T));
            a.i = static_cast<int64_t>(v);
            a.u = static_cast<uint64_t>(v);
            return a;
        }
        template <class T, std::enable_if_t<std::is_enum<T>::value, int> = 0>
        static Arg of(T v) {
            return of(static_cast<std::underlying_type_t<T>>(v));
        }
        template <class T, std::enable_if_t<std::is_floating_point<T>::value, int> = 0>
        static Arg of(T v) {
            Arg a;
            a.kind = Real;
            a.d = static_cast<double>(v);
            return a;
        }
        static Arg of(const char* v);
        static Arg of(const std::string& v) { return text(v.data(), v.size()); }
        static Arg of(std::string_view v) { return text(v.data(), v.size()); }
        template <class T>
        static Arg of(const T* v) {
            Arg a;
            a.kind = Pointer;
            a.p = v;
            return a;
        }
        static Arg of(std::nullptr_t) { return of(static_cast<const void*>(nullptr)); }
        static Arg text(const char* s, size_t len) {
            Arg a;
            a.kind = Text;
            a.s = s;
            a.len = len;
            return a;
        }
    };

    template <class... Args>
    static std::string fill(const std::string& format, const Args&... args) {
        const Arg list[] = {Arg::of(args)..., Arg()};
        return fillArgs(format, list, sizeof...(Args));
    }
    // fill with the language text of a key.
    template <class... Args>
    static std::string fillKey(const std::string& key, const Args&... args) {
        return fill(QZ_TextMgr::getText(key), args...);
    }
    // Whether fill would fill the text (no log line).
    template <class... Args>
    static bool matches(const std::string& format, const Args&... args) {
        const Arg list[] = {Arg::of(args)..., Arg()};
        std::string out;
        return render(format, list, sizeof...(Args), out, nullptr);
    }

    static std::string fillArgs(const std::string& format, const Arg* args, size_t count);
    // Fills out; false with why set (when given) at the first mismatch.
    static bool render(const std::string& format, const Arg* args, size_t count, std::string& out, std::string* why);
};
