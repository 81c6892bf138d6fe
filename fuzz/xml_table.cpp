// A data table read through the XML reader as its plain file or its ".xb" twin, then walked the
// way table readers walk it: cursor takes of every type and the description-table load.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Common/QZ_DescriptionCommon.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "FuzzSupport.h"

namespace {
// Kept global because removeRoot, run by atexit, can take no arguments.
std::string g_root;

// Depth starts at 0 and 6 is the last level read, so seven levels of elements are visited and
// deeper nesting cannot exhaust the stack.
void walk(xmlNode* parent, int depth) {
    if (depth > 6) return;
    for (xmlNode* e : QZ_XmlElements(parent)) {
        QZ_XmlAttrCursor c(e);
        int8_t a;
        uint16_t b;
        int32_t d;
        uint64_t u;
        float f;
        std::string s;
        bool flag;
        c.take("Id", d);
        c.take("Type", b);
        c.take("Name", s);
        c.take("Star", a);
        c.take("Price", f);
        c.take("Stack", flag, QZ_XmlBool::NotFalse);
        // What the cursor still holds is read twice, as a number and as text, before moving on.
        for (; !c.done(); c.next()) {
            c.read(u);
            c.read(s);
        }
        QZ_XmlAttrCursor::find(e, "level", d);
        walk(e, depth + 1);
    }
}

// rmdir removes an empty folder only, so both files have to go first.
void removeRoot() {
    std::remove((g_root + "t.xml").c_str());
    std::remove((g_root + "t.xb").c_str());
    rmdir(g_root.c_str());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setConsoleLogging(false);
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qzfuzz-xml-XXXXXX";
    if (!mkdtemp(tmpl)) abort();
    g_root = std::string(tmpl) + "/";
    atexit(removeRoot);
    engine::FileUtils::getInstance()->setResourceRoot(g_root);
    engine::FileUtils::getInstance()->setWritablePath(g_root + "writable/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 256 * 1024) return 0;
    // The low bit of the first byte picks the form: 0x01 writes "t.xb", 0x02 writes "t.xml". The
    // remaining bytes are the content.
    const bool twin = data[0] & 1;
    fuzzsupport::writeFile(g_root + (twin ? "t.xb" : "t.xml"), data + 1, size - 1);
    // The other form may be left from an earlier input and would be read in place of this one.
    std::remove((g_root + (twin ? "t.xml" : "t.xb")).c_str());
    QZ_XmlDoc doc = QZ_XmlReader::load("t.xml");
    walk(QZ_XmlReader::root(doc), 0);
    QZ_DescriptionCommon* table = new QZ_DescriptionCommon();
    table->loadDocument(doc.get());
    if (DescriptionCommonUnit* u = table->getDesCommon(1)) u->queryValue("r")->toInt();
    table->release();
    return 0;
}
