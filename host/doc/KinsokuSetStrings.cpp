// The texts of the import of kinsoku sets (KinsokuSetImport): the lines of its one alert and the
// reasons a set is refused (ImportKinsokuSetsCmd), for every user-interface locale the host offers.
// ^1 is the set's name as given, ^2 the name it was imported as or the set it equals, or the reason.
#include "runtime/Translations.h"

namespace {

const LocalizedText kTexts[] = {
    {"Kinsoku sets from \"^1\":", "「^1」の禁則処理セット：", "“^1”의 금칙 세트:", "来自“^1”的避头尾集：",
     "來自「^1」的避頭尾集："},
    {"Imported: \"^1\".", "読み込みました：「^1」", "가져옴: “^1”.", "已导入：“^1”。", "已匯入：「^1」。"},
    {"Imported as \"^1\" (the name \"^2\" is taken).",
     "「^1」として読み込みました（「^2」という名前は使われています）。",
     "“^1”(으)로 가져옴 (“^2” 이름은 이미 사용 중입니다).", "已导入为“^1”（名称“^2”已被使用）。",
     "已匯入為「^1」（名稱「^2」已被使用）。"},
    {"Not imported: \"^1\", which is there already.", "読み込みませんでした：「^1」は既にあります。",
     "가져오지 않음: “^1”은(는) 이미 있습니다.", "未导入：“^1”已存在。", "未匯入：「^1」已存在。"},
    {"Not imported: \"^1\", which has the same classes as \"^2\".",
     "読み込みませんでした：「^1」は「^2」と同じクラスです。",
     "가져오지 않음: “^1”은(는) “^2”와(과) 클래스가 같습니다.", "未导入：“^1”与“^2”的类相同。",
     "未匯入：「^1」與「^2」的類別相同。"},
    {"Not imported: \"^1\", since ^2.", "読み込みませんでした：「^1」。^2。", "가져오지 않음: “^1”. ^2.",
     "未导入：“^1”，因为^2。", "未匯入：「^1」，因為^2。"},
    {"no document can store its name", "この名前はドキュメントに保存できません", "이 이름은 문서에 저장할 수 없습니다",
     "其名称无法存入文档", "其名稱無法存入文件"},
    {"no document can store its classes", "このクラスはドキュメントに保存できません",
     "이 클래스는 문서에 저장할 수 없습니다", "其类无法存入文档", "其類別無法存入文件"},
    {"its name is taken", "この名前は使われています", "이 이름은 이미 사용 중입니다", "其名称已被使用",
     "其名稱已被使用"},
    {"its name is taken, and the name proposed instead would be too long",
     "この名前は使われており、代わりの名前では長すぎます", "이 이름은 이미 사용 중이며 대신 붙일 이름은 너무 깁니다",
     "其名称已被使用，而替代的名称会过长", "其名稱已被使用，而替代的名稱會過長"},
    {"its table could not be made", "テーブルを作成できませんでした", "테이블을 만들 수 없었습니다", "无法创建其表",
     "無法建立其表格"},
};

HostStrings gStrings([](Translations& translations) { translations.AddTexts(kTexts); });

}  // namespace
