/*
 * Builds property-list XML by walking a value tree recursively, and saves the text to a file on
 * request. write() puts down the prologue, lets a Writer append the root and its descendants to
 * its one output string, then adds the closing tag; writeFile() passes the finished text to the
 * atomic file write. Strings, keys and numbers all go through the same escaping step, while raw
 * data is turned into Base64 first.
 */
#include "engine/PlistWriter.h"

#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Works byte by byte, so the bytes of a multi-byte UTF-8 character, all 0x80 or above, pass
// unchanged. The test needs the unsigned copy: as a signed char such a byte would be negative and
// be dropped as a control character. Quotes stay as they are because the text goes between tags,
// not into attributes.
void escapeInto(std::string& out, const std::string& text) {
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#13;"; break;  // a raw one would be read back as a line feed
            case '\t':
            case '\n': out += ch; break;
            default:
                if (c >= 0x20) out += ch;  // other control characters cannot be carried
        }
    }
}

// The shortest decimal form that reads back to the same double.
std::string realText(double v) {
    // NaN is unequal even to itself, so the read-back test below could not accept it.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "+infinity" : "-infinity";
    // Tries ever more digits until the text parses back to v: 0.1 stops at one digit as "0.1",
    // while 1/3 needs sixteen. Seventeen significant digits are enough for any double, so the last
    // form needs no test.
    for (int precision = 1; precision < 17; ++precision) {
        std::string s = formatString("%.*g", precision, v);
        if (std::strtod(s.c_str(), nullptr) == v) return s;
    }
    return formatString("%.17g", v);
}

class Writer {
public:
    std::string out;

    void value(const PlistValue& v, int depth) {
        indent(depth);
        switch (v.type()) {
            case PlistValue::Type::Null: out += "<string></string>\n"; break;
            case PlistValue::Type::Bool: out += v.asBool() ? "<true/>\n" : "<false/>\n"; break;
            case PlistValue::Type::Integer: element("integer", std::to_string(v.asInt64())); break;
            case PlistValue::Type::Real: element("real", realText(v.asDouble())); break;
            case PlistValue::Type::String: element("string", v.asString()); break;
            case PlistValue::Type::Date: element("date", v.asString()); break;
            case PlistValue::Type::Data: element("data", PlistWriter::encodeBase64(v.asString())); break;
            case PlistValue::Type::Array:
                if (v.empty()) {
                    out += "<array/>\n";
                    break;
                }
                out += "<array>\n";
                for (const PlistValue& item : v.items()) value(item, depth + 1);
                // value() indented just the opening tag, so the closing tag on its own line needs
                // the same depth again.
                indent(depth);
                out += "</array>\n";
                break;
            case PlistValue::Type::Dict:
                if (v.empty()) {
                    out += "<dict/>\n";
                    break;
                }
                out += "<dict>\n";
                for (size_t i = 0; i < v.size(); ++i) {
                    // element() writes no indentation, so the key gets it here; the value that
                    // follows indents itself.
                    indent(depth + 1);
                    element("key", v.keyAt(i));
                    value(v.at(i), depth + 1);
                }
                indent(depth);
                out += "</dict>\n";
                break;
        }
    }

private:
    void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }
    void element(const char* name, const std::string& text) {
        out += '<';
        out += name;
        out += '>';
        escapeInto(out, text);
        out += "</";
        out += name;
        out += ">\n";
    }
};

}  // namespace

std::string PlistWriter::encodeBase64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap to a huge unsigned number for inputs
    // shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += digits[(n >> 6) & 63];
        out += digits[n & 63];
    }
    // One or two bytes are left over, padded to four digits. The single byte "M" (77) gives digits
    // 19 and 16, so "TQ=="; "Ma" gives "TWE=".
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += rest == 2 ? digits[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string PlistWriter::write(const PlistValue& root) {
    Writer w;
    w.out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    w.value(root, 0);
    w.out += "</plist>\n";
    return w.out;
}

bool PlistWriter::writeFile(const PlistValue& root, const std::string& fullPath) {
    if (!FileUtils::writeFileAtomically(fullPath, write(root))) {
        log("PlistWriter: cannot write %s", fullPath.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
