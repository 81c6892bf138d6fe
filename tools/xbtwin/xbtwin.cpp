// Makes the enciphered ".xb" twin of each plain table named on the command line, with the
// client's own file-cipher key; "--key" prints that key for tools that cipher by themselves.
#include <cstdio>
#include <cstring>
#include <string>

#include "Common/QZ_Aescypt.h"
#include "Common/QZ_XmlReader.h"

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help")) {
        std::fprintf(stderr, "usage: xbtwin PLAIN... | xbtwin --key\n"
                             "writes the .xb twin beside each PLAIN file (a.xml -> a.xb)\n");
        return 2;
    }
    if (!std::strcmp(argv[1], "--key")) {
        std::printf("0x%02X\n", QZ_Aescypt::key());
        return 0;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::string twin = QZ_XmlReader::twinName(argv[i]);
        if (twin.empty()) {
            std::fprintf(stderr, "xbtwin: %s has no extension, so it has no twin\n", argv[i]);
            status = 1;
            continue;
        }
        if (QZ_Aescypt::encrypt_stream(argv[i], twin.c_str()) != 1) {
            std::fprintf(stderr, "xbtwin: cannot write %s from %s\n", twin.c_str(), argv[i]);
            status = 1;
            continue;
        }
        std::printf("%s\n", twin.c_str());
    }
    return status;
}
