// The boxes of a puzzle outside the set: the level of a new puzzle, the box that shows while
// one is being made, and the box a code is typed or pasted into. Each is built when it opens
// and gone when it closes.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace pebron::maker {
struct MakingProgress;
struct NewPuzzle;
}  // namespace pebron::maker

namespace pebron::ui {

// パズル > 新しい問題: the level of the puzzle to make, 1 to 5, `preset` chosen. Enter accepts,
// Escape and the close box cancel, which gives nothing.
std::optional<int> AskNewPuzzleLevel(QWidget* owner, int preset);

// Makes a new puzzle of `level` on a thread of its own, while the window goes on drawing. A
// making that takes longer than `quietTime` shows a box with キャンセル, modal over `owner`,
// which stops the making; nothing then. Until the box shows, the player's clicks and keys wait
// (they come after the making), so that nothing changes under it. `progress` hears of the
// making's steps on its thread.
std::optional<maker::NewPuzzle> MakeNewPuzzle(QWidget* owner, int level, uint64_t seed, int quietTimeMs,
                                              const std::function<void(const maker::MakingProgress&)>& progress);

// パズル > コードから開く: a box with one text field, `preset` in it. The text when the player
// accepts it with Enter or OK; nothing for Escape, キャンセル or the close box.
std::optional<QString> AskPuzzleCode(QWidget* owner, const QString& preset);

}  // namespace pebron::ui
