// The dialog renderer on a small dialog built from a view resource by the host's dialog builder:
// host widgets appear as plain controls from their data, a hosted widget (the plug-in's character
// table) draws itself through the Qt port, hidden widgets stay away, texts are translated only
// where they are marked translatable, and the PNG is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>

#include "HostFixture.h"
#include "IWidgetData.h"
#include "KinsokuDlgID.h"
#include "qt/DialogRenderer.h"
#include "runtime/ResourceData.h"
#include "runtime/Translations.h"
#include "ui/DialogBuilder.h"
#include "ui/WidgetTree.h"

namespace {

constexpr qreal kScale = 2;

WidgetResource Widget(ClassID cls, PMRect frame, std::string label = std::string()) {
  WidgetResource w;
  w.fClass = cls;
  w.fFrame = frame;
  w.fLabel = std::move(label);
  return w;
}

// 360 x 250 view units: a label and a drop-down on top, a group with a character table and its
// scroll bar, an edit box, an enabled, a disabled and a hidden button.
ViewResource SmallDialog() {
  ViewResource view;
  view.fID = 1;
  view.fType = kViewRsrcType;
  view.fRoot = Widget(kDialogBoss, PMRect{0, 0, 360, 250}, "Render Test");
  auto& children = view.fRoot.fChildren;
  children.push_back(Widget(kStaticTextWidgetBoss, PMRect{10, 10, 120, 32}, "禁則セット:"));
  WidgetResource list = Widget(kDropDownListWidgetBoss, PMRect{130, 10, 350, 32});
  list.fItems = {"Hard", "Soft 日本語"};
  list.fProperties["selected"] = "1";
  children.push_back(list);
  WidgetResource group = Widget(kGroupPanelWidgetBoss, PMRect{10, 42, 350, 190}, "Class 0");
  WidgetResource table = Widget(kKinsokuGraphWindowBoss, PMRect{10, 20, 312, 122});
  table.fWidgetID = kKinsokuDlgGraphWindow0WidgetID;
  group.fChildren.push_back(table);
  WidgetResource scroll = Widget(kScrollBarWidgetBoss, PMRect{316, 20, 330, 122});
  scroll.fProperties = {{"min", "0"}, {"max", "50"}, {"value", "50"}, {"step", "10"}};
  group.fChildren.push_back(scroll);
  children.push_back(group);
  WidgetResource edit = Widget(kEditBoxWidgetBoss, PMRect{10, 200, 150, 222});
  edit.fProperties["text"] = "あ漢가";
  children.push_back(edit);
  children.push_back(Widget(kButtonWidgetBoss, PMRect{270, 200, 350, 222}, "OK"));
  WidgetResource disabled = Widget(kButtonWidgetBoss, PMRect{180, 200, 260, 222}, "Delete");
  disabled.fEnabled = false;
  children.push_back(disabled);
  WidgetResource hidden = Widget(kButtonWidgetBoss, PMRect{180, 226, 260, 246}, "Hidden");
  hidden.fVisible = false;
  children.push_back(hidden);
  return view;
}

class DialogRendererTest : public HostFixture {
 protected:
  void TearDown() override {
    if (fDialog) fDialog->Release();
    fDialog = nullptr;
    HostFixture::TearDown();
  }

  Boss* Build() {
    fDialog = DialogBuilder::Build(session(), SmallDialog(), "render test dialog");
    return fDialog;
  }

  static QColor At(const QImage& image, qreal x, qreal y) { return image.pixelColor(int(x * kScale), int(y * kScale)); }

  // The darkest grey level in a rectangle of view units (255 when empty of ink).
  static int Darkest(const QImage& image, QRectF area) {
    int darkest = 255;
    const QRect px(int(area.left() * kScale), int(area.top() * kScale), int(area.width() * kScale),
                   int(area.height() * kScale));
    for (int y = px.top(); y <= px.bottom(); ++y)
      for (int x = px.left(); x <= px.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
  }

  Boss* fDialog = nullptr;
};

TEST_F(DialogRendererTest, PaintsTheWidgetTreeAndWritesAPng) {
  ASSERT_NE(Build(), nullptr) << (AssertionMessages().empty() ? "" : AssertionMessages().front());
  DialogRenderer renderer(kScale);
  EXPECT_EQ(DialogRenderer::SizeOf(fDialog), QSizeF(360, 250));
  const QImage image = renderer.Render(fDialog);
  ASSERT_EQ(image.size(), QSize(720, 500));

  const QColor face(0xF2, 0xF2, 0xF0), white(Qt::white), grid(0xA8, 0xAB, 0xB0);
  EXPECT_EQ(At(image, 5, 100), face) << "the dialog face";
  // The character table, drawn by the plug-in's own view: its frame is at (20, 62) in the dialog;
  // background inside the cells, a vertical grid line at view x 22, a horizontal one at y 22.
  EXPECT_EQ(At(image, 20 + 10, 62 + 10), white);
  EXPECT_EQ(At(image, 20 + 22, 62 + 10), grid);
  EXPECT_EQ(At(image, 20 + 10, 62 + 22), grid);
  // Texts are there: the label, the drop-down's choice, the edit box, the button titles.
  EXPECT_LT(Darkest(image, QRectF(10, 10, 110, 22)), 100) << "static text";
  EXPECT_LT(Darkest(image, QRectF(136, 12, 150, 18)), 100) << "the drop-down's choice";
  EXPECT_LT(Darkest(image, QRectF(12, 202, 130, 18)), 100) << "the edit box's text";
  EXPECT_LT(Darkest(image, QRectF(290, 203, 40, 16)), 100) << "OK";
  const int disabled = Darkest(image, QRectF(195, 203, 50, 16));
  EXPECT_GT(disabled, 100) << "a disabled button's title is greyed";
  EXPECT_LT(disabled, 200) << "but still there";
  EXPECT_EQ(Darkest(image, QRectF(182, 228, 76, 16)), qGray(face.rgb())) << "the hidden button is not drawn";
  // The scroll bar (dialog x 326..340, y 62..164) is at its maximum: thumb at the bottom.
  EXPECT_LT(Darkest(image, QRectF(328, 150, 10, 10)), Darkest(image, QRectF(328, 66, 10, 10)));

  const QString path = QDir(QStringLiteral(KED_BINARY_DIR)).filePath(QStringLiteral("render-test-dialog.png"));
  QString error;
  ASSERT_TRUE(renderer.SavePNG(fDialog, path, &error)) << error.toStdString();
  QImage back(path);
  EXPECT_EQ(back.size(), QSize(720, 500));
  EXPECT_FALSE(renderer.SavePNG(fDialog, QStringLiteral("/nonexistent-dir/x.png"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("cannot write")));
}

TEST_F(DialogRendererTest, AKeyIsTranslatedOnlyWhereItIsMarkedTranslatable) {
  ASSERT_NE(Build(), nullptr);
  Boss* list = nullptr;
  Boss* button = nullptr;
  WidgetTree::ForEach(fDialog, [&](Boss* w) {
    if (w->Get<IDropDownListController>()) list = w;
    auto* label = w->Get<IWidgetLabel>();
    if (label && label->GetLabel().GetUTF8() == "OK") button = w;
  });
  ASSERT_TRUE(list && button);
  const std::string key = "Kinsoku_Existed";  // a key of the plug-in's string tables
  const std::string translation = session().Service<Translations>().Translate(key);
  ASSERT_NE(translation, key);
  auto marked = [](const std::string& text, bool translatable) {
    KedString s(text);
    s.SetTranslatable(translatable ? kTrue : kFalse);
    return s;
  };
  struct Case {
    const char* fWhat;
    std::function<void(const KedString&)> fShow;
    QRectF fArea;
  } cases[] = {
      {"the drop-down's choice",
       [&](const KedString& s) {
         auto* strings = list->Get<IStringListControlData>();
         strings->Clear();
         strings->AddString(s);
         list->Get<IDropDownListController>()->Select(0, kFalse, kFalse);
       },
       QRectF(130, 10, 220, 22)},
      {"a button's title", [&](const KedString& s) { button->Get<IWidgetLabel>()->SetLabel(s); },
       QRectF(270, 200, 80, 22)},
  };
  DialogRenderer renderer(kScale);
  auto area = [&](const QRectF& r) {
    return renderer.Render(fDialog).copy(
        QRect(int(r.left() * kScale), int(r.top() * kScale), int(r.width() * kScale), int(r.height() * kScale)));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    c.fShow(marked(key, false));  // a user's name that happens to be a key
    const QImage asTyped = area(c.fArea);
    c.fShow(marked(translation, false));
    const QImage translated = area(c.fArea);
    c.fShow(marked(key, true));
    const QImage key = area(c.fArea);
    EXPECT_NE(asTyped, translated) << "a text not marked translatable is drawn as it stands";
    EXPECT_EQ(key, translated) << "a marked key is drawn translated";
  }
}

TEST_F(DialogRendererTest, NothingToRenderWithoutADialog) {
  DialogRenderer renderer;
  EXPECT_TRUE(renderer.Render(nullptr).isNull());
  QString error;
  EXPECT_FALSE(renderer.SavePNG(nullptr, QStringLiteral("/tmp/never-written.png"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/never-written.png")));
}

}  // namespace
