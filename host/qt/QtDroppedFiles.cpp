/*
 * Sorts dropped URLs in one pass, testing each in turn for a local file, a folder and the kdoc
 * suffix, so that every URL ends up in exactly one of the two lists.
 */
#include "qt/QtDroppedFiles.h"

#include <QFileInfo>

#include "qt/ShellStrings.h"

QtDroppedFiles QtDroppedFiles::Sort(Session& session, const QList<QUrl>& urls) {
  QtDroppedFiles sorted;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) {
      sorted.fRefused << ShellText(session, "\"%1\" is not a file on this computer.").arg(url.toDisplayString());
      continue;
    }
    const QFileInfo file(url.toLocalFile());
    // Tested before the suffix, so a folder named "a.kdoc" is refused.
    if (file.isDir())
      sorted.fRefused << ShellText(session, "\"%1\" is a folder.").arg(file.fileName());
    else if (file.suffix().compare(QStringLiteral("kdoc"), Qt::CaseInsensitive) == 0)
      sorted.fDocuments << file.absoluteFilePath();
    else
      sorted.fRefused << ShellText(session, "\"%1\" is not a Kinsoku document.").arg(file.fileName());
  }
  return sorted;
}
