// Every text the game core shows, in one place: the side panel's level and status captions,
// the arrow marks of the path, the coordinate numbers, the hint's messages, the stage editor's
// messages and questions, the resets' questions and messages, and the rows of the records
// window. The window's fixed captions live in its layout tables (src/ui); the wording of a
// damaged or unwritable data file stays with the store, which makes it.
#pragma once

#include <array>

#include "store/point.h"

namespace pebron {

// The game's name: the main window's title and title panel, the rules window's title panel, the
// quit item, the version box, the messages about another running copy, and the name the sound
// server knows the game by.
inline constexpr const char* GameName = "ペブロン";

// --- the side panel ---
// The level of a puzzle of level 6, which only the set file can give.
inline constexpr const char* ClassicLevelCaption = "古典";
// The status line: a puzzle not cleared yet; a cleared one shows its date followed by the suffix
// ("07-08-16 ｸﾘｱ").
inline constexpr const char* NotClearedStatus = "---";
inline constexpr const char* ClearedStatusSuffix = " ｸﾘｱ";
// The status line on a clear: the second when the path is longer than the record was.
inline constexpr const char* ClearStatus = "ｸﾘｱ! おめでとう";
inline constexpr const char* NewRecordStatus = "ｸﾘｱ! 記録更新";
// The status line while the stage editor is active: clicking it leaves the editor.
inline constexpr const char* EditorStatus = "面エディタ";
// A puzzle played outside the set, a new one or one from a code: its number, and its status
// line until it is cleared (the status line's width takes six full-width characters).
inline constexpr const char* OutsideSetNumber = "新";
inline constexpr const char* UnsavedPuzzleStatus = "未保存の問題";

// --- a puzzle outside the set, cleared or added to the set ---
inline constexpr const char* AddClearedPuzzleQuestion =
    "この問題は問題集に入っていません。\n"
    "問題集に加えますか？ 加えると、このクリアが記録になります。";
// Before the board leaves a puzzle outside the set that the player has played (a stone taken, or
// a clear): the answer that changes nothing is キャンセル.
inline constexpr const char* LeaveOutsidePuzzleQuestion = "この問題は問題集に入っていません。問題集に加えますか？";
inline constexpr const char* AddAnswer = "加える";
inline constexpr const char* DoNotAddAnswer = "加えない";
// Added, with its number in the set between the two.
inline constexpr const char* AddedToSetBefore = "第";
inline constexpr const char* AddedToSetAfter = "問として問題集に加えました。";

// --- the path marks: the direction of the move that reached a taken stone ---
inline constexpr const char* MarkDown = "↓";
inline constexpr const char* MarkUp = "↑";
inline constexpr const char* MarkRight = "→";
inline constexpr const char* MarkLeft = "←";

// --- the coordinate labels: the numbers of the columns and rows, 1 to 16 in this order, one
// to nine in full-width digits ---
inline constexpr std::array<const char*, BoardSize> CoordinateCaptions = {
    "１", "２", "３", "４", "５", "６", "７", "８", "９", "10", "11", "12", "13", "14", "15", "16"};

// --- the stage editor's messages, each in a message box ---
inline constexpr const char* NoMorePuzzlesMessage = "これ以上面を作れません";
inline constexpr const char* NoMoreStonesMessage = "これ以上石を置けません";
// After "面の保存", with the stage's number between the two.
inline constexpr const char* StageSavedBefore = "第";
inline constexpr const char* StageSavedAfter = "問を保存しました。";
// After the saved message, for a stage of level 3 or more with a second clearing path.
inline constexpr const char* SeveralPathsNote =
    "この面には、クリアできる道順が2通り以上あります。\n"
    "Level 3 から上の問題は、道順が1通りだけになるように作ってあります。";
// Before saving a stage that no path clears: the author may save it all the same.
inline constexpr const char* UnclearableStageQuestion = "この面はクリアできません";
inline constexpr const char* SaveAnywayAnswer = "保存する";
inline constexpr const char* DoNotSaveAnswer = "保存しない";
// Before throwing away a stage that has stones not saved, with its number between the first
// two; then what is about to happen: leaving the editor, or ending the game.
inline constexpr const char* UnsavedStageBefore = "第";
inline constexpr const char* UnsavedStageAfter = "問に置いた石は保存していません。\n";
inline constexpr const char* LeaveEditorQuestion = "保存しないで面エディタを終わりますか？";
// "面の消去" or the number label: an unsaved stage starts again empty; a saved stage that was
// changed is left as saved for the next stage.
inline constexpr const char* EraseStageQuestion = "保存しないで石を消しますか？";
inline constexpr const char* NextStageQuestion = "保存しないで次の面に進みますか？";
inline constexpr const char* QuitWithUnsavedQuestion = "保存しないでゲームを終わりますか？";
inline constexpr const char* OpenCodeInEditorQuestion = "保存しないでコードの面を開きますか？";

// --- the set holds no puzzle at all: said where a puzzle would be played (the hint, the end of
// the stage data reset), with where puzzles are made ---
inline constexpr const char* EmptySetMessage =
    "問題集に面がありません。\n"
    "「オプション」の「面エディタ」で新しい面を作ると、ここで遊べます。";

// --- パズル > 選択した面から始める, when no puzzle passes the level and the clear state chosen:
// the game then starts from the first puzzle ---
inline constexpr const char* NoPuzzleSelectedMessage =
    "選んだレベルとクリアの条件に合う面はありません。\n第1問から始めます。";

// --- the hint (パズル > ヒント), when it has no stone to mark ---
// No clearing path goes on from the stones taken so far; then the way back: the stones to take
// back between the two texts after, all of them, or, where the search could not tell within its
// budget, both ways.
inline constexpr const char* HintNoLongerClearableMessage = "ここからでは、もう全部の石を取ることはできません。\n";
inline constexpr const char* HintStonesBackBefore = "「一手戻る」であと ";
inline constexpr const char* HintStonesBackAfter = " 手戻れば、まだ全部取れます。";
inline constexpr const char* HintRestartWay = "「やり直し」で初めからやり直せば、まだ全部取れます。";
inline constexpr const char* HintEitherWay = "「一手戻る」で戻るか、「やり直し」で初めからやり直してください。";
// The puzzle has no clearing path at all, from whichever stone it starts.
inline constexpr const char* HintNeverClearableMessage =
    "この面は、どの石から始めても全部の石を取ることはできません。";
// The search gave up before it could answer.
inline constexpr const char* HintNotFoundMessage = "時間内にヒントを見つけられませんでした。";
inline constexpr const char* HintClearedMessage = "この問題はもうクリアしました。「次の問題」へどうぞ。";
// A puzzle of the set with no stones, which only a set file can hold.
inline constexpr const char* HintNoStonesMessage = "この面には取る石がありません。";

// --- the solution (パズル > 解答を見る): asked first, 見ない the default; then, where no clearing
// path goes on from the stones taken, the hint's words followed by the way it is shown; or why
// none is shown (the hint's words for a puzzle that can never be cleared) ---
inline constexpr const char* SolutionQuestion = "解答を見ると、この回の記録は残りません。見ますか？";
inline constexpr const char* SeeSolutionAnswer = "見る";
inline constexpr const char* DoNotSeeSolutionAnswer = "見ない";
inline constexpr const char* SolutionFromStartWay = "初めから解答を見せます。";
inline constexpr const char* SolutionNotFoundMessage = "時間内に解答を見つけられませんでした。";

// --- a damaged record file at start-up, after the player chose to start without records ---
// Set aside under the name that goes between these two.
inline constexpr const char* RecordsSetAsideBefore = "記録ファイルを同じフォルダーに「";
inline constexpr const char* RecordsSetAsideAfter = "」という名前で残しました。記録なしで始めます。";
// It could not be set aside: the game plays on and leaves every file as it is.
inline constexpr const char* WritingNothingMessage = "記録なしで始めます。この回は何も書き込みません。";

// --- a damaged record file at start-up: the way on, where the file can be set aside and where
// it cannot, and the box's two buttons ---
inline constexpr const char* SetAsideWay =
    "この記録ファイルを同じフォルダーに日付と時刻の付いた名前で残して、記録なしで始めることができます。";
inline constexpr const char* CannotSetAsideWay = "記録なしで遊ぶことはできますが、この回は何も書き込みません。";
inline constexpr const char* SetAsideButton = "記録なしで始める";
inline constexpr const char* EndButton = "終了する";
// --- a damaged puzzle set at start-up: the way on, with the bundled set or without it, or why
// there is none, and the buttons that start with another set (the end button above is the
// default) ---
inline constexpr const char* DamagedSetWayWithBundledSet =
    "この問題集ファイルと記録ファイルを同じフォルダーに日付と時刻の付いた名前で残して、"
    "同梱の問題集か空の問題集で始めることができます。";
inline constexpr const char* DamagedSetWay =
    "この問題集ファイルと記録ファイルを同じフォルダーに日付と時刻の付いた名前で残して、"
    "空の問題集で始めることができます。";
inline constexpr const char* DamagedSetNoWay = "別の名前で残せないため、このままでは始められません。";
inline constexpr const char* StartWithBundledSetButton = "同梱の問題集で始める";
inline constexpr const char* StartWithEmptySetButton = "空の問題集で始める";

// --- a damaged puzzle set at start-up, after the player chose to start with another set ---
// Each file kept, its name between the two texts.
inline constexpr const char* PuzzleSetSetAsideBefore = "問題集ファイルを同じフォルダーに「";
inline constexpr const char* RecordsAlsoSetAsideBefore = "記録ファイルを「";
inline constexpr const char* SetAsideNameAfter = "」という名前で残しました。";
inline constexpr const char* StartingWithBundledSet = "同梱の問題集で始めます。";
inline constexpr const char* StartingWithEmptySet = "空の問題集で始めます。面エディタで新しく面を作れます。";

// --- questions before something that cannot be undone: the answers, the one that changes
// nothing last ---
inline constexpr const char* YesAnswer = "はい";
inline constexpr const char* NoAnswer = "いいえ";

// --- the two resets: the question names what will go; the files replaced are kept beside
// themselves under names with the date and time ---
// "記録の初期化", with the number of cleared puzzles between the first two.
inline constexpr const char* ResetRecordsQuestionBefore = "クリアした";
inline constexpr const char* ResetRecordsQuestionAfter =
    "面の記録（日付、長さ、道順）をすべて消して、どの面もクリアしていない状態に戻します。\n"
    "今の記録ファイルは、同じフォルダーに日付と時刻の入った名前で残します。\n"
    "記録を初期化しますか？";
// "面データの初期化", with the number of puzzles between the first two. Installed, the player
// chooses between the bundled set and an empty one.
inline constexpr const char* ResetStageDataQuestionBefore = "問題集の";
inline constexpr const char* ResetStageDataQuestionAfter = "面とその記録をすべて消します。\n";
inline constexpr const char* ResetStageDataToEmpty = "面のない状態にして、面エディタで新しく作ります。\n";
inline constexpr const char* ResetStageDataChoice =
    "ゲームに付いてきた問題集に戻すか、面のない状態にするかを選んでください。\n"
    "同梱の問題集に戻すときは、同梱の問題と石の並びが同じ面の記録を引き継ぎます。\n";
inline constexpr const char* ResetStageDataKeeping =
    "今の2つのデータファイルは、同じフォルダーに日付と時刻の入った名前で残します。";
inline constexpr const char* ResetStageDataQuestion = "\n面データを初期化しますか？";
inline constexpr const char* RestoreBundledSetAnswer = "同梱の問題集に戻す";
inline constexpr const char* EmptySetAnswer = "空にする";
inline constexpr const char* CancelAnswer = "キャンセル";
// What was done, followed by where the old files went, one full name a line.
inline constexpr const char* RecordsResetDone = "記録を初期化しました。";
inline constexpr const char* StageDataResetDone = "面データを初期化しました。";
inline constexpr const char* BundledSetRestored = "同梱の問題集に戻しました。";
// After it, how many puzzles kept their records, the number between the two.
inline constexpr const char* RecordsCarriedBefore = "石の並びが同じ ";
inline constexpr const char* RecordsCarriedAfter = " 問の記録を引き継ぎました。";
inline constexpr const char* KeptFilesLead = "これまでのファイルは次の名前で残しました。";
// A reset that failed: after the reason, which names the file; said only when every file is as
// it was.
inline constexpr const char* NothingResetMessage = "何も初期化していません。";

// --- the records window ---
inline constexpr const char* RecordsHeader = "問題  LV ｸﾘｱ年月日 長さ";
// A row begins with the puzzle's number between these two ("第 7問").
inline constexpr const char* RecordRowNumberBefore = "第";
inline constexpr const char* RecordRowNumberAfter = "問";
// The date and length of a puzzle not cleared.
inline constexpr const char* RecordRowNotCleared = " -------- --";

}  // namespace pebron
