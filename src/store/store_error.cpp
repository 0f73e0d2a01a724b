#include "store/store_error.h"

#include <cerrno>
#include <cstring>

namespace pebron {

std::string StoreError::FileName() const {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StoreError::Reason() const {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクに空きがありません。";
    case EACCES:
    case EPERM:
      return kind == Kind::Unreadable ? "ファイルを読む権限がありません。" : "書き込む権限がありません。";
    case EROFS:
      return "読み取り専用のディスクです。";
    case EISDIR:
      return "同じ名前のフォルダーがあります。";
    case ENOTDIR:
      return "フォルダーの場所に同じ名前のファイルがあります。";
    case EFBIG:
    case EOVERFLOW:
      return "ファイルが大きすぎます。";
    default:
      return std::strerror(systemError);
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
             (systemError == 0 ? "HOME も XDG_DATA_HOME も設定されていません。" : Reason());
      break;
    case Kind::CreateFailed:
      text = "データファイル「" + FileName() + "」を作れません。\n" + path + "\n" + Reason();
      break;
  }
  return text;
}

}  // namespace pebron
