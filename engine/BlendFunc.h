// How a drawn node blends with what lies beneath: a source and a destination factor (GL enum values).
#pragma once

namespace engine {

struct BlendFunc {
    // The GL factor values layouts and game code use.
    static constexpr unsigned kZero = 0;
    static constexpr unsigned kOne = 1;
    static constexpr unsigned kSrcAlpha = 0x0302;
    static constexpr unsigned kOneMinusSrcAlpha = 0x0303;
    static constexpr unsigned kDstColor = 0x0306;

    unsigned src = kOne;
    unsigned dst = kOneMinusSrcAlpha;

    constexpr BlendFunc() = default;
    constexpr BlendFunc(unsigned source, unsigned destination) : src(source), dst(destination) {}
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Premultiplied alpha (the default of textured nodes), straight alpha, additive and none.
    static constexpr BlendFunc alphaPremultiplied() { return BlendFunc(kOne, kOneMinusSrcAlpha); }
    static constexpr BlendFunc alphaNonPremultiplied() { return BlendFunc(kSrcAlpha, kOneMinusSrcAlpha); }
    static constexpr BlendFunc additive() { return BlendFunc(kSrcAlpha, kOne); }
    static constexpr BlendFunc disabled() { return BlendFunc(kOne, kZero); }
};

}  // namespace engine
