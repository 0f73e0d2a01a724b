#include "store/store_error.h"

namespace pebron {

std::string StoreError::FileName() const {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StoreError::Message() const {
  std::string text;
  switch (kind) {
    case Kind::Unreadable:
      text = "データファイル「" + FileName() + "」を読めません。\n" + path + "\n" + reason;
      break;
    case Kind::Damaged:
      text = "データファイル「" + FileName() + "」が壊れています。\n" + path + "\n" +
             std::to_string(line) + " 行目: " +
             (endOfFile ? "ここでファイルが終わっています (" + expected + " が必要です)。"
                        : expected + " が必要なところに「" + found + "」があります。");
      text += "\nファイルを直すか取り除いてから、もう一度起動してください。";
      break;
    case Kind::WriteFailed:
      text = "データファイル「" + FileName() + "」に書き込めません。\n" + path + "\n" + reason +
             "\n前のファイルはそのまま残っています。";
      break;
    case Kind::Missing:
      text = "データファイル「" + FileName() + "」が見つかりません。\n" + path +
             "\nゲームをインストールし直してください。";
      break;
    case Kind::FolderFailed:
      text = "データを置くフォルダを作れません。\n" + path + "\n" + reason;
      break;
    case Kind::CreateFailed:
      text = "データファイル「" + FileName() + "」を作れません。\n" + path + "\n" + reason;
      break;
  }
  return text;
}

}  // namespace pebron
