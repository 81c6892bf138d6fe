// The campaign's chapter fight node.
#pragma once

// TODO: stand-in until the campaign builds the node; here only the order its screens share.
class QZ_NodeChapterFight {
public:
    // The order of the screens the chapter fight leaves to; the guild hub sets it to 0 before the
    // unrivaled mode.
    static int m_nLayerOrder;
};
