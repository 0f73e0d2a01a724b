/*
 * Turns a StoreError value into Japanese text for a message box. Problem builds the body from the
 * kind, quoting the file's bare name and then its full path. Message adds, only for a damaged
 * file, the advice to repair or remove it. Reason turns the recorded errno into a sentence, after
 * two cases that outrank it: a link to a missing file, and something that is not a plain file.
 */
#include "store/store_error.h"

#include <cerrno>
#include <cstring>

namespace pebron {
namespace {

// No data folder could be named: HOME is missing, and XDG_DATA_HOME is either missing too or
// `ignoredDataHome`, a relative path, which the rule for data folders ignores.
std::string NoHomeReason(const std::string& ignoredDataHome) {
  // An empty argument means both variables are missing; otherwise the ignored relative value is
  // quoted back to the player.
  if (ignoredDataHome.empty()) return "HOME も XDG_DATA_HOME も設定されていません。";
  return "HOME が設定されていません。XDG_DATA_HOME の「" + ignoredDataHome +
         "」は絶対パスでないため使えません。";
}

}  // namespace

std::string StoreError::FileName() const {
  // A path without a slash is returned whole: "/home/a/MYDATA.txt" gives "MYDATA.txt", and a path
  // ending in "/" gives an empty name.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StoreError::Reason() const {
  // These two are tested before the errno, so they win even when systemError is also set.
  if (!linkTarget.empty()) return "シンボリックリンクの先「" + linkTarget + "」がありません。";
  if (!notPlainFile.empty()) return "普通のファイルではなく、" + notPlainFile + "です。";
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクに空きがありません。";
    case EACCES:
    case EPERM:
      // Only an Unreadable error reads as a missing read permission; every other kind is worded as
      // a failed write.
      return kind == Kind::Unreadable ? "ファイルを読む権限がありません。" : "書き込む権限がありません。";
    case EROFS:
      return "読み取り専用のディスクです。";
    case EISDIR:
    case ENOTEMPTY:
      return "同じ名前のフォルダーがあります。";
    case ENOTDIR:
      return "フォルダーの場所に同じ名前のファイルがあります。";
    case ENOENT:
      return "ファイルかフォルダーが見つかりません。";
    case EEXIST:
      return "同じ名前のファイルがあります。";
    case ENAMETOOLONG:
      return "ファイルかフォルダーの名前が長すぎます。";
    case ELOOP:
      return "シンボリックリンクが輪になっているか、続きすぎています。";
    case EFBIG:
    case EOVERFLOW:
      return "ファイルが大きすぎます。";
    case EIO:
      return "ディスクの読み書きに失敗しました。";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます。";
    case ENOMEM:
      return "メモリーが足りません。";
    case EBUSY:
    case ETXTBSY:
      return "ファイルがほかで使われています。";
    case EXDEV:
    case EMLINK:
    case EINVAL:
    case EOPNOTSUPP:
      return "このディスクではできない操作です。";
    case ESTALE:
    case ENOTCONN:
      return "ネットワーク上のディスクに届きません。";
    default:
      // Still a sentence the player can read; the system's words help whoever they ask.
      return "システムのエラーです (" + std::string(std::strerror(systemError)) + ")。";
  }
}

std::string StoreError::Message() const {
  std::string text = Problem();
  if (kind == Kind::Damaged) text += "\nファイルを直すか取り除いてから、もう一度起動してください。";
  return text;
}

std::string StoreError::Problem() const {
  std::string text;
  switch (kind) {
    case Kind::Unreadable:
      text = "データファイル「" + FileName() + "」を読めません。\n" + path + "\n" + Reason();
      break;
    case Kind::Damaged:
      // An oversized file has no line to blame, so the line report below is skipped.
      if (tooLarge) {
        text = "データファイル「" + FileName() + "」が壊れています。\n" + path +
               "\nゲームのデータファイルにしては大きすぎます。";
        break;
      }
      text = "データファイル「" + FileName() + "」が壊れています。\n" + path + "\n" +
             std::to_string(line) + " 行目: " +
             (endOfFile ? "ここでファイルが終わっています (" + expected + " が必要です)。"
                        : expected + " が必要なところに「" + found + "」があります。");
      break;
    case Kind::WriteFailed:
      text = "データファイル「" + FileName() + "」に書き込めません。\n" + path + "\n" + Reason();
      if (previousKept) text += "\n前のファイルはそのまま残っています。";
      break;
    case Kind::Missing:
      text = "データファイル「" + FileName() + "」が見つかりません。\n" + path +
             "\nゲームをインストールし直してください。";
      break;
    case Kind::FolderFailed:
      text = "データを置くフォルダーを作れません。\n" + path + "\n" +
             (systemError == 0 ? NoHomeReason(found) : Reason());
      break;
    case Kind::CreateFailed:
      text = "データファイル「" + FileName() + "」を作れません。\n" + path + "\n" + Reason();
      break;
    case Kind::SetAsideFailed:
      text = "データファイル「" + FileName() + "」を別の名前で残せません。\n" + path + "\n" + Reason();
      break;
    case Kind::Unsettled:
      text = "データファイルの書き換えが途中で止まり、終えることも元に戻すこともできませんでした。\n" +
             (systemError != 0 ? Reason() : std::string("そろえるのに要るファイルの一部が見つかりません。")) +
             "\nファイルは今、次のところにあります。";
      for (const std::string& place : filesNow) text += "\n" + place;
      text += "\n書き換えの記録: " + path;
      // This chooses between promising that the next start settles the files and asking the player
      // to check the disk first.
      text += settledAtNextStart ? "\n次に起動したときに、新しい組か元の組のどちらかにそろえます。この回はもう何も書き込みません。"
                                 : "\nディスクを確かめてから、もう一度起動してください。";
      break;
    case Kind::NotWritten:
      text = "データファイル「" + FileName() + "」には書き込みません。\n" + path +
             "\nこの回は、始めにお知らせしたとおり、何も書き込みません。";
      break;
  }
  return text;
}

}  // namespace pebron
