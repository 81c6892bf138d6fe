// The rich-text markup parser: cuts a marked-up text into runs and breaks them into measured rows.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/sRbfContent.h"
#include "Game/UI/srbRowElement.h"

// Markup: runs open with a tag "<prop colour-size-font-valign-halign>" (any field may be left
// empty), "/n" or a newline ends a line, carriage returns are dropped. Settings markup (for
// parseRbf): "$LockWidth$=300^$IsLockHeight$=false^$Text$=..." separated by "^".
// Rows break at the content's lockWidth by the engine's deterministic text metric, one character
// at a time. Work is linear in the length of the text.
class RbfParser {
public:
    RbfParser() = default;
    virtual ~RbfParser() = default;

    void parseRbf(const std::string& markup);
    void reParse();

    sRbfContent& getRbfContent() { return m_content; }
    const sRbfContent& getRbfContent() const { return m_content; }
    const std::vector<srbRowElement>& getRowElement() const { return m_rows; }

    // The runs of a marked-up text before rows are made: tags applied and line breaks split out.
    static std::vector<sRbText> parseRuns(const std::string& text, const std::string& fontName);
    // A tag's fields (the text after "prop" up to the ">") applied to a run.
    static void parseAndGenerateRbText(const std::string& fields, sRbText& run);

protected:
    void clearAllData();
    void parseRbfContent(const std::string& markup);
    void buildRows();

    static std::vector<sRbText> parseRbfText2Elment(const std::string& text, const std::string& fontName);
    static std::vector<sRbText> tansformReturnToElement(std::vector<sRbText> elements);
    // Whether a line break starts at pos ("/n" or a newline); its length in length.
    static bool isReturnChar(const std::string& text, size_t pos, size_t& length);
    static sRbText generateRbtextByElement(const sRbText& element, std::string text);
    void parseElements2Row(const std::vector<sRbText>& elements);
    void element2Row(const sRbText& run, float& x);

private:
    sRbfContent m_content;
    std::vector<srbRowElement> m_rows;
};
