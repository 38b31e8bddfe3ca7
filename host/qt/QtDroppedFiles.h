// What was dropped on a document window, sorted: the Kinsoku documents to open (files named
// "*.kdoc", in any case, in the order dropped) and, for everything else, one sentence that says why
// it is not opened (a folder, another kind of file, something that is no file on this computer).
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

class Session;

struct QtDroppedFiles {
  QStringList fDocuments;
  QStringList fRefused;

  static QtDroppedFiles Sort(Session& session, const QList<QUrl>& urls);
};
