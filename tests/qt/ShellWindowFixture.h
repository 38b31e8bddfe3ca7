// A document window of the desktop shell on the sample document, on Qt's offscreen platform, with a
// real session and the module loaded through the loader; alerts are answered by the scripted
// presenter. What a test leaves open (other document windows, the guide, About) goes after it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDocumentWidget.h"
#include "qt/QtSingleWindow.h"
#include "ui/DialogStack.h"
#include "ui/Presenter.h"

class ShellWindowFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    fDocument = &session().Service<Documents>().OpenSample();
    fDialogs = std::make_unique<QtDialogManager>(session());
    fWindow = new QtDocumentWidget(session(), *fDocument, *fDialogs, 20);
    fWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fWindow));
  }

  void TearDown() override {
    session().Service<DialogStack>().CloseAll();
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QtDocumentWidget*>(w) || IsSingleWindow(w)) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    fDialogs.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session().Service<Documents>().CloseAll();
    session().Service<Documents>().CloseDefaults();
    HostFixture::TearDown();
  }

  ScriptedPresenter& Answers() { return *session().Service<Alerts>().GetScripted(); }
  const std::vector<AlertRecord>& AlertsShown() { return session().Service<Alerts>().History(); }

  // The document windows besides the test's own, in no particular order.
  std::vector<QtDocumentWidget*> OtherWindows() const {
    std::vector<QtDocumentWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<QtDocumentWidget*>(w); window && window != fWindow && window->isVisible())
        others.push_back(window);
    return others;
  }
  // The files of the other windows' documents, sorted.
  std::vector<std::string> OtherPaths() const {
    std::vector<std::string> paths;
    for (QtDocumentWidget* w : OtherWindows()) paths.push_back(w->GetDocument()->GetPath());
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  // Writes a new document to path, opened nowhere.
  void WriteDocument(const QString& path) {
    Documents& documents = session().Service<Documents>();
    Document& doc = documents.NewDocument();
    const StoreResult result = DocumentStore::Save(doc, path.toStdString());
    documents.Close(doc);
    ASSERT_TRUE(result) << result.Describe();
  }

  Document* fDocument = nullptr;
  std::unique_ptr<QtDialogManager> fDialogs;
  QPointer<QtDocumentWidget> fWindow;
};
