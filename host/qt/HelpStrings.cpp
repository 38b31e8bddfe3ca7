// The texts of the Help menu: the guide for typesetters, the About window and the program's name.
// Labels are keys that are their English text; the guide's paragraphs have short keys
// ("guide.class.0") and their English text last. Where a paragraph names what the editor shows,
// each language uses the editor's own words for it.
#include "qt/ShellStrings.h"

namespace {

// Rows come in two shapes. With five strings the key is also the English text, as in "Close"; with
// six the key is only a name and the last string is the English, as in "guide.intro". A row with a
// short key needs that sixth string, since its key is nothing a reader should see. The digits in
// guide.class.0 to guide.class.3 follow the four classes: not at a line's start, not at its end,
// may hang, not separated. The About window escapes the texts it takes from here, so markup in
// them would appear as literal characters.
const LocalizedText kTexts[] = {
    {"&Help", "ヘルプ(&H)", "도움말(&H)", "帮助(&H)", "說明(&H)"},
    {"Kinsoku Set Editor &Guide", "禁則処理セットエディタ ガイド(&G)", "금칙 세트 편집기 안내서(&G)",
     "避头尾集编辑器指南(&G)", "避頭尾集編輯器指南(&G)"},
    {"&About Kinsoku Set Editor", "禁則処理セットエディタについて(&A)", "금칙 세트 편집기 정보(&A)",
     "关于避头尾集编辑器(&A)", "關於避頭尾集編輯器(&A)"},
    {"Kinsoku Set Editor Guide", "禁則処理セットエディタ ガイド", "금칙 세트 편집기 안내서", "避头尾集编辑器指南",
     "避頭尾集編輯器指南"},
    {"About Kinsoku Set Editor", "禁則処理セットエディタについて", "금칙 세트 편집기 정보", "关于避头尾集编辑器",
     "關於避頭尾集編輯器"},
    {"Kinsoku Set Editor", "禁則処理セットエディタ", "금칙 세트 편집기", "避头尾集编辑器", "避頭尾集編輯器"},
    {"Version %1", "バージョン %1", "버전 %1", "版本 %1", "版本 %1"},
    {"Plug-ins", "プラグイン", "플러그인", "插件", "外掛程式"},
    {"No plug-in module is loaded.", "プラグインモジュールは読み込まれていません。", "불러온 플러그인 모듈이 없습니다.",
     "未加载任何插件模块。", "未載入任何外掛模組。"},
    {"Libraries", "ライブラリ", "라이브러리", "库", "程式庫"},
    {"Defaults file", "初期設定ファイル", "기본 설정 파일", "默认设置文件", "預設值檔案"},
    {"Close", "閉じる", "닫기", "关闭", "關閉"},

    {"guide.intro",
     "禁則処理は、日本語・中国語・韓国語の約物を読み手が期待する位置に保ちます。行は閉じ括弧や句点で始まらず、"
     "開き括弧で終わりません。禁則処理セットはこうした規則に名前を付けてまとめたもので、4 つの文字クラスで表します。"
     "このプログラムはストーリーを行長で行に組むたびに、そのテキストの禁則処理セットに従って各行を分割します。",
     "금칙 처리는 한중일 문장 부호를 독자가 기대하는 자리에 둡니다. 줄은 닫는 괄호나 마침표로 시작하지 않고, "
     "여는 괄호로 끝나지 않습니다. 금칙 세트는 이러한 규칙에 이름을 붙여 모은 것으로, 네 가지 문자 클래스로 "
     "나타냅니다. 이 프로그램은 스토리를 행 길이에 맞춰 줄로 짤 때마다 그 텍스트의 금칙 세트에 따라 각 줄을 "
     "나눕니다.",
     "避头尾规则让中日韩标点留在读者期待的位置：行首不出现右括号或句号，行尾不出现左括号。避头尾集是一组有名称的此类"
     "规则，由四类字符组成。程序每次按行长将文章排成行时，都会依据文本所用的避头尾集来断行。",
     "避頭尾規則讓中日韓標點留在讀者期待的位置：行首不出現右括號或句號，行尾不出現左括號。避頭尾集是一組有名稱的此類"
     "規則，由四類字元組成。程式每次依行長將文章排成行時，都會依據文字所用的避頭尾集來斷行。",
     "Kinsoku rules keep CJK punctuation where a reader expects it: a line does not begin with a closing "
     "bracket or a full stop, and does not end with an opening bracket. A kinsoku set is a named set of "
     "such rules, given as four classes of characters. Whenever the program composes a story into lines "
     "of the measure, it breaks each line by the kinsoku set of its text."},
    {"guide.classes", "4 つのクラスの働き", "네 가지 클래스의 역할", "四类字符的作用", "四類字元的作用",
     "What the four classes do"},
    {"guide.classes.lead",
     "行がいっぱいになると、プログラムは分割する位置（収まる最後の文字と次の文字の間）を調べ、クラスがそこでの"
     "分割を禁じていれば、分割位置を次のように移します。",
     "줄이 가득 차면 프로그램은 줄을 나눌 자리, 곧 들어가는 마지막 문자와 다음 문자 사이를 살피고, 클래스가 그 "
     "자리에서 나누는 것을 금하면 나누는 자리를 다음과 같이 옮깁니다.",
     "一行排满时，程序会查看将要断行的位置，即能排下的最后一个字符与下一个字符之间；若某类字符禁止在该处断行，"
     "就按下面的方式移动断行位置：",
     "一行排滿時，程式會查看將要斷行的位置，即能排下的最後一個字元與下一個字元之間；若某類字元禁止在該處斷行，"
     "就按下面的方式移動斷行位置：",
     "When a line is full, the program looks at the place where it would break, between the last "
     "character that fits and the next one, and moves the break where a class forbids it there:"},
    {"guide.class.0",
     "閉じ括弧・閉じかぎ括弧 」』）》、句読点 。、．，、疑問符と感嘆符、小書きの仮名 っゃょ、長音符 ー は行頭に"
     "来ません。分割位置が前に戻り、直前の文字も一緒に次の行へ送られます。",
     "닫는 괄호와 닫는 따옴표 」』）》, 마침표와 쉼표 。、．，, 물음표와 느낌표, 작은 가나 っゃょ, 장음 부호 ー는 "
     "줄의 첫머리에 오지 않습니다. 나누는 자리가 앞으로 옮겨지고, 바로 앞의 문자가 함께 다음 줄로 넘어갑니다.",
     "右括号和后引号 」』）》、句号和逗号 。、．，、问号和叹号、小写假名 っゃょ 以及长音符 ー 不会出现在行首。"
     "断行位置前移，前一个字符随之移到下一行。",
     "右括號和後引號 」』）》、句號和逗號 。、．，、問號和驚嘆號、小寫假名 っゃょ 以及長音符 ー 不會出現在行首。"
     "斷行位置前移，前一個字元隨之移到下一行。",
     "Closing brackets and quotation marks 」』）》, full stops and commas 。、．，, question and "
     "exclamation marks, small kana っゃょ and the prolonged sound mark ー never start a line. The break "
     "moves back, and the character before goes to the next line with it."},
    {"guide.class.1",
     "開き括弧・開きかぎ括弧 「『（《 は行末に来ません。これらが始めるテキストと一緒に次の行へ送られます。",
     "여는 괄호와 여는 따옴표 「『（《는 줄의 끝에 오지 않습니다. 이 부호들은 자신이 여는 텍스트와 함께 다음 "
     "줄로 넘어갑니다.",
     "左括号和前引号 「『（《 不会出现在行尾：它们随其后的文字一起移到下一行。",
     "左括號和前引號 「『（《 不會出現在行尾：它們隨其後的文字一起移到下一行。",
     "Opening brackets and quotation marks 「『（《 never end a line: they go to the next line with the "
     "text they open."},
    {"guide.class.2",
     "、。，． のように行末からはみ出してよい文字です。これらの文字が次の行の先頭に来てしまうときは、ほかの文字を"
     "次の行へ送る代わりに、その行の末尾の余白にぶら下げます。",
     "、。，．처럼 줄 끝을 넘어 매달려도 되는 문자입니다. 이 문자가 다음 줄의 첫머리에 와야 할 때에는 다른 "
     "문자를 밀어 내리지 않고, 그 줄 끝의 여백에 남습니다.",
     "可以悬挂在行尾之外的字符，如 、。，．：当其中某个字符将要出现在下一行行首时，它会留在本行末尾的空白处，"
     "而不会把其他字符推到下一行。",
     "可以懸掛在行尾之外的字元，如 、。，．：當其中某個字元將要出現在下一行行首時，它會留在本行末尾的空白處，"
     "而不會把其他字元推到下一行。",
     "Characters that may hang past the end of the line, such as 、。，．: when one of them would have "
     "to start the next line, it stays at the end of its line, in the margin, instead of pushing "
     "characters down."},
    {"guide.class.3",
     "ダッシュ —— やリーダー …… ‥‥ のように、2 つ続いたときに離さない文字です。これらの間では改行しません。",
     "줄표 ——나 줄임표 ……, ‥‥처럼 두 개가 이어지면 떼어 놓지 않는 문자입니다. 이들 사이에서는 줄을 나누지 "
     "않습니다.",
     "两个相连时不能分开的字符，如破折号 —— 和省略号 ……、‥‥：它们之间不断行。",
     "兩個相連時不能分開的字元，如破折號 —— 和刪節號 ……、‥‥：它們之間不斷行。",
     "Characters that stay together when two of them meet, such as the dashes —— and the leaders …… and ‥‥: "
     "no line breaks between them."},
    {"guide.classes.rest", "分割してよい位置がまったくない行は、行長の位置で分割します。",
     "나눌 수 있는 자리가 전혀 없는 줄은 행 길이에서 나눕니다.", "如果一行中完全没有允许断行的位置，就在行长处断行。",
     "如果一行中完全沒有允許斷行的位置，就在行長處斷行。",
     "A line with no place at all where a break is allowed is broken at the measure."},
    {"guide.sets", "組み込みのセットと独自のセット", "기본 제공 세트와 사용자 세트", "内置避头尾集与自定义避头尾集",
     "內建避頭尾集與自訂避頭尾集", "Built-in sets and your own"},
    {"guide.sets.text",
     "組み込みのセット（強い禁則、弱い禁則、韓国語禁則、簡体字中国語禁則、繁体字中国語禁則）は各言語の一般的な"
     "規則に従っており、変更できません。独自のセットはその前に並びます。セットはドキュメントに属し、ドキュメントと"
     "一緒に保存されます。",
     "기본 제공 세트인 일본어 강한 금칙, 일본어 약한 금칙, 한국어 금칙, 중국어 간체 금칙, 중국어 번체 금칙은 각 "
     "언어의 일반적인 규칙을 따르며 변경할 수 없습니다. 사용자 세트는 이들보다 앞에 표시됩니다. 세트는 문서에 "
     "속하며 문서와 함께 저장됩니다.",
     "内置避头尾集（日文强禁则、日文弱禁则、韩文禁则、简体中文禁则和繁体中文禁则）遵循各语言的通行规则，不能更改。"
     "您自己的避头尾集列在它们之前。避头尾集属于文档，随文档一起保存。",
     "內建避頭尾集（日文強禁則、日文弱禁則、韓文禁則、簡體中文禁則和繁體中文禁則）遵循各語言的通行規則，無法變更。"
     "您自己的避頭尾集列在它們之前。避頭尾集屬於文件，隨文件一起儲存。",
     "The built-in sets, Japanese Hard, Japanese Soft, Korean, Simplified Chinese and Traditional Chinese, "
     "follow the usual rules of each language and cannot be changed. Your own sets are listed before "
     "them. A document keeps its sets: they are saved with it."},
    {"guide.editing", "セットの作成と編集", "세트 만들기와 편집", "创建和编辑避头尾集", "建立和編輯避頭尾集",
     "Making and editing a set"},
    {"guide.editing.1",
     "ドキュメントのテキストを選択し、「書式」メニューの「禁則処理セット...」を選びます。エディタは選択したテキストの"
     "セットで開きます。テキストが複数のセットを使っているときは、ドキュメントのデフォルトのセットで開きます。",
     "문서에서 텍스트를 선택한 다음 ‘문자’ 메뉴에서 ‘금칙 세트...’를 선택합니다. 편집기는 선택한 텍스트의 "
     "세트로 열리며, 텍스트가 여러 세트를 사용하면 문서의 기본 세트로 열립니다.",
     "在文档中选择文本，然后在“文字”菜单中选择“避头尾集...”。编辑器会打开所选文本的避头尾集；若文本使用了多个"
     "避头尾集，则打开文档的默认避头尾集。",
     "在文件中選取文字，然後在「文字」選單中選擇「避頭尾集...」。編輯器會開啟所選文字的避頭尾集；若文字使用了多個"
     "避頭尾集，則開啟文件的預設避頭尾集。",
     "Select text in the document, then choose Kinsoku Set… in the Type menu. The editor opens on the set of "
     "the selected text, or on the document's default set when the text uses several."},
    {"guide.editing.2",
     "「禁則処理セット」リストでセットを選びます。「新規...」は基準セットをもとに、指定した名前で新しいセットを"
     "作ります。「削除」は独自のセットを削除します。",
     "‘금칙 세트’ 목록에서 세트를 선택합니다. ‘새로 만들기...’는 기준 세트를 바탕으로 지정한 이름의 새 세트를 "
     "만들고, ‘삭제’는 사용자 세트를 삭제합니다.",
     "在“避头尾集”列表中选择一个避头尾集。“新建...”以一个基准避头尾集为基础，按您指定的名称创建避头尾集；“删除”删除"
     "您自己的避头尾集。",
     "在「避頭尾集」清單中選擇一個避頭尾集。「新增...」以一個基準避頭尾集為基礎，依您指定的名稱建立避頭尾集；「刪除」"
     "刪除您自己的避頭尾集。",
     "Choose a set in the Kinsoku Set list. New… makes a set from a base set under a name you give; "
     "Delete removes one of your own sets."},
    {"guide.editing.3",
     "表をクリックすると、そのクラスが現在のクラスになり、文字が選択されます。Shift キーと矢印キーで選択範囲を"
     "広げたり移動したりできます。",
     "표를 클릭하면 그 클래스가 현재 클래스가 되고 문자가 선택됩니다. Shift 키와 화살표 키로 선택 영역을 넓히거나 "
     "옮길 수 있습니다.",
     "单击某个表格，可使其类成为当前类并选择一个字符；用 Shift 键和方向键可扩展或移动所选内容。",
     "按一下某個表格，可使其類別成為目前類別並選取一個字元；用 Shift 鍵和方向鍵可擴展或移動選取範圍。",
     "Click a table to make its class the current one and to select a character; Shift and the arrow "
     "keys extend or move the selection."},
    {"guide.editing.4",
     "文字を追加するには、「文字」フィールドに入力し（インプットメソッドも使えます）、Return キーを押すか「追加」を"
     "クリックします。コードで 1 文字を指定するには、フィールドの横でエンコーディング（Unicode、シフトJIS、JIS、"
     "区点、EUC-JP、GB 18030、Big5、KS X 1001）を選び、コードを入力します。クラスには同じ文字を 1 度だけ入れられ"
     "ます。スペースと制御文字は入れられません。",
     "문자를 추가하려면 ‘문자’ 필드에 입력하고(입력기도 쓸 수 있습니다) Return 키를 누르거나 ‘추가’를 "
     "누릅니다. 코드로 문자 하나를 지정하려면 필드 옆에서 인코딩(Unicode, Shift JIS, JIS, 구점, EUC-JP, "
     "GB 18030, Big5, KS X 1001)을 선택하고 코드를 입력합니다. 클래스에는 같은 문자가 한 번만 들어가며, 공백과 "
     "제어 문자는 받아들이지 않습니다.",
     "要添加字符，请在“字符”字段中输入（也可以使用输入法），然后按回车键或单击“添加”。要按代码指定一个字符，"
     "请在字段旁选择编码（Unicode、Shift JIS、JIS、区点、EUC-JP、GB 18030、Big5 或 KS X 1001），然后输入代码。"
     "同一个字符在一个类中只能出现一次；空格和控制字符不能加入。",
     "要加入字元，請在「字元」欄位中輸入（也可以使用輸入法），然後按 Return 鍵或按一下「加入」。要依代碼指定一個"
     "字元，請在欄位旁選擇編碼（Unicode、Shift JIS、JIS、區點、EUC-JP、GB 18030、Big5 或 KS X 1001），然後輸入"
     "代碼。同一個字元在一個類別中只能出現一次；空格和控制字元不能加入。",
     "To add characters, type them in the Character field (an input method works too) and press Return "
     "or Add. To give one character by its code, choose the encoding beside the field (Unicode, Shift "
     "JIS, JIS, Kuten, EUC-JP, GB 18030, Big5 or KS X 1001) and type the code. A class holds each "
     "character once; spaces and control characters are refused."},
    {"guide.editing.5", "文字を取り除くには、表で文字を選択し、Delete キーを押すか「取り除く」をクリックします。",
     "문자를 제거하려면 표에서 문자를 선택하고 Delete 키를 누르거나 ‘제거’를 누릅니다.",
     "要移除字符，请在表格中选择它们，然后按 Delete 键或单击“移除”。",
     "要移除字元，請在表格中選取它們，然後按 Delete 鍵或按一下「移除」。",
     "To remove characters, select them in their table and press Delete or Remove."},
    {"guide.editing.6",
     "組み込みのセットを編集すると、まずそのセットから新しいセットが作られます。「新規禁則処理セット」ダイアログで"
     "名前を尋ねられ、編集内容は新しいセットに入ります。",
     "기본 제공 세트를 편집하면 먼저 그 세트로부터 새 세트가 만들어집니다. ‘새 금칙 세트’ 대화 상자가 이름을 "
     "묻고, 편집한 내용은 새 세트에 들어갑니다.",
     "编辑内置避头尾集时，会先以它为基础创建一个新避头尾集：“新建避头尾集”对话框会询问其名称，所做的编辑将进入"
     "新避头尾集。",
     "編輯內建避頭尾集時，會先以它為基礎建立一個新避頭尾集：「新增避頭尾集」對話方塊會詢問其名稱，所做的編輯將進入"
     "新避頭尾集。",
     "Editing a built-in set makes a new set from it first: the New Kinsoku Set dialog asks for its name, "
     "and the edit goes into the new set."},
    {"guide.editing.7",
     "「保存」でセットがドキュメントに書き込まれます。保存、新規作成、削除は、それぞれ「編集」→「取り消し」の 1 "
     "ステップです。",
     "‘저장’을 누르면 세트가 문서에 기록됩니다. 저장, 새 세트, 삭제는 각각 ‘편집’ → ‘실행 취소’의 한 "
     "단계입니다.",
     "“保存”将避头尾集写入文档。每次保存、新建和删除都是“编辑”→“撤销”中的一步。",
     "「儲存」將避頭尾集寫入文件。每次儲存、新增和刪除都是「編輯」→「復原」中的一步。",
     "Save writes the set into the document. Each save, new set and deletion is one step of Edit → Undo."},
    {"guide.applying", "セットの適用", "세트 적용", "应用避头尾集", "套用避頭尾集", "Applying a set"},
    {"guide.applying.text",
     "「OK」をクリックすると、まだ保存していない変更を保存するかどうかを確認したうえで、現在のセットが選択した"
     "テキストに適用され、テキストがそのセットで組み直されます。ステータスラインには選択範囲のセットと行数が"
     "表示されます。「キャンセル」では何も適用されません。エディタを開いている間に保存した内容は保存されたまま"
     "です。適用は「編集」→「取り消し」で元に戻せます。",
     "‘확인’을 누르면 아직 저장하지 않은 변경 사항을 저장할지 물은 뒤, 현재 세트를 선택한 텍스트에 적용하고 그 "
     "세트로 텍스트를 다시 조판합니다. 상태 표시줄에는 선택 영역의 세트와 줄 수가 표시됩니다. ‘취소’는 아무것도 "
     "적용하지 않으며, 편집기가 열려 있는 동안 저장한 내용은 그대로 저장되어 있습니다. 적용은 ‘편집’ → ‘실행 "
     "취소’로 되돌릴 수 있습니다.",
     "单击“确定”后，程序会先询问是否保存尚未保存的更改，然后将当前避头尾集应用到所选文本，并用它重新排版：状态栏"
     "会显示所选内容的避头尾集和行数。“取消”不应用任何避头尾集；编辑器打开期间保存的内容仍然保留。“编辑”→“撤销”"
     "可以撤销应用。",
     "按一下「確定」後，程式會先詢問是否儲存尚未儲存的變更，然後將目前避頭尾集套用到所選文字，並用它重新排版：狀態列"
     "會顯示所選內容的避頭尾集和行數。「取消」不套用任何避頭尾集；編輯器開啟期間儲存的內容仍然保留。「編輯」→「復原」"
     "可以復原套用。",
     "OK applies the current set to the selected text, after asking whether to save changes that are not "
     "saved yet, and the text is composed again with it: the status line names the set of the selection "
     "and counts its lines. Cancel applies nothing; what was saved while the editor was open stays saved. "
     "Edit → Undo takes an application back."},
    {"guide.picture",
     "「強い禁則」を開いたエディタ：上部にセットのリストとボタン、その下に 4 つのクラスの表（それぞれ名前の下）、"
     "下部にエンコーディングを選べる「文字」フィールドがあります。",
     "‘일본어 강한 금칙’ 세트를 연 편집기: 위쪽에 세트 목록과 버튼, 그 아래에 네 클래스의 표(각각 이름 아래), "
     "아래쪽에 인코딩을 고를 수 있는 ‘문자’ 필드가 있습니다.",
     "打开“日文强禁则”的编辑器：顶部是避头尾集列表及其按钮，中间是四类字符的表格（各在其名称之下），底部是“字符”"
     "字段及其编码。",
     "開啟「日文強禁則」的編輯器：頂部是避頭尾集清單及其按鈕，中間是四類字元的表格（各在其名稱之下），底部是「字元」"
     "欄位及其編碼。",
     "The editor on the set Japanese Hard: the set list and its buttons at the top, the tables of the four "
     "classes, each under its name, and the Character field with its encoding at the bottom."},
    {"about.summary",
     "日本語・中国語・韓国語の行分割に使う禁則処理セットを編集し、テキストに適用します。ページレイアウト用の"
     "プラグインモジュールと、それを動かすホストです。",
     "한중일 줄 나눔에 쓰이는 금칙 세트를 편집하고 텍스트에 적용합니다. 페이지 레이아웃용 플러그인 모듈과 이를 "
     "실행하는 호스트입니다.",
     "编辑中日韩断行所用的避头尾集并将其应用到文本：一个用于页面排版的插件模块，以及运行它的宿主程序。",
     "編輯中日韓斷行所用的避頭尾集並將其套用到文字：一個用於頁面排版的外掛模組，以及執行它的主程式。",
     "Edits the kinsoku sets of CJK line breaking and applies them to text: a plug-in module for page "
     "layout, and the host that runs it."},
};

}  // namespace

// Gives the whole table, labels and guide paragraphs alike, as a view without copying. The name
// kTexts is private to this file through the unnamed namespace, so the other string files can use
// it for their own tables, and this function is the way to reach these rows from outside.
std::span<const LocalizedText> HelpStrings() {
  return kTexts;
}
