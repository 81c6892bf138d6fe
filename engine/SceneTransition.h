// How a scene change is animated: a kind and a duration. Transitions finish at once in this engine.
#pragma once

namespace engine {

enum class TransitionKind {
    None,
    Fade,
    CrossFade,
    SlideInLeft,
    SlideInRight,
    SlideInTop,
    SlideInBottom,
    MoveInLeft,
    MoveInRight,
    MoveInTop,
    MoveInBottom,
    FlipX,
    FlipY,
    ZoomFlip,
    RotoZoom,
    JumpZoom,
    ShrinkGrow,
    PageTurn,
    SplitCols,
    SplitRows,
    TurnOffTiles,
    ProgressRadial,
};

struct SceneTransition {
    TransitionKind kind = TransitionKind::None;
    float duration = 0.0f;

    constexpr SceneTransition() = default;
    constexpr SceneTransition(TransitionKind k, float seconds) : kind(k), duration(seconds) {}
};

}  // namespace engine
