// The base of the three gem hole nodes: one layout, a fixed set of sprites bound by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class Sprite;
}

// Reads its layout with itself as owner, binds the named sprites (each retained while bound),
// hides them all, and then shows exactly the sprites its owner asks for. It never hides a sprite
// after init: each owner makes a fresh node per hole and tells it once what to show.
class QZ_NodeHoleSprites : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_NodeHoleSprites() override;
    bool init() override;
    void hideAll();
    void onResetWnd() override {}

    QZ_DECLARE_LAYOUT_BINDING();

    // The bound sprite of that member name, or none.
    engine::Sprite* getSprite(const std::string& name) const;
    // The member names of the sprites now shown, in binding-table order.
    std::vector<std::string> shownNames() const;

protected:
    QZ_NodeHoleSprites(const char* layout, const std::vector<std::string>& names);
    // Shows the sprite of that name and writes the log word; false when it is not bound.
    bool showSprite(const std::string& name, const char* logWord);
    // "m_pSprite" + the stem of gem type t (1 to 14), + suffix.
    static std::string gemSpriteName(int gemType, const char* suffix = "");

private:
    const char* m_layout;
    std::vector<std::pair<std::string, engine::Sprite*>> m_sprites;  // name, retained sprite
};
